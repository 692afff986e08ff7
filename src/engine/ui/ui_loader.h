#pragma once

#include <string_view>

class CUIPageSet;

// The picture of a check box or select line that names none.
constexpr std::u16string_view DefaultCheckSprite = u"ui\\ui_check.spr";

// Adds the pages and variables of a UI file to a page set. Each line holds one tag; every other line is a comment.
// Elements before the first page, and options before the first selection, are ignored.
//
//     <CONST VOLUME=3>
//     <PAGE NAME=main IMG=ui\panel.bmp FONT=font1 ALIGN=CENTER>
//     <TEXT TITLE="Two\nlines" Y=40>
//     <SLIDER SPR=ui\volume.spr VAR=VOLUME PAGE=*SVOLUME>
//     <BUTTON TITLE="Go on" PAGE=next>
void ParseUIFile(std::string_view text, CUIPageSet& into);
