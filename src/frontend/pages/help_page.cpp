/*
 * Shows a set of UI pages in one layer, passes keys and stylus events to it, and redraws according
 * to the result. Following a link or going back ends in UnrollPage, which rolls the layer up
 * again, and HelpPageTick then lets it grow to the height of the screen. The page set exists only
 * between EnterHelpPage and LeaveHelpPage, and the input and drawing methods rely on it.
 */
#include "frontend/pages/help_page.h"

namespace {

constexpr int32_t HelpZ = 110;
constexpr int32_t RolledUpHeight = 20;
constexpr int32_t UnrollSpeed = 10;  // pixels per tick

// A page with fewer pictures has no way back of its own.
constexpr int32_t BitmapsWithBackLink = 3;

}  // namespace

void HelpPage::EnterHelpPage()
{
    AddLayer(HelpLayer, HelpZ);
    HelpPages = std::make_unique<CUIPageSet>(HelpLayer, u"ui/menu.def");
    UnrollPage();
}

void HelpPage::LeaveHelpPage()
{
    RemoveLayers({&HelpLayer});
    HelpPages.reset();
    HelpLayer.DeleteAllSprites();
}

void HelpPage::HelpPageTick()
{
    // The height grows from 20 in steps of 10, so it is 70 after five ticks. It is not clamped,
    // and the last step may pass the screen's height.
    if (HelpLayer.GetHeight() < ScreenHeight)
        HelpLayer.SetSize(ScreenWidth, HelpLayer.GetHeight() + UnrollSpeed);
}

void HelpPage::HelpPageKey(KeyEvent event, GameKey key, int32_t /*virtualKey*/)
{
    // GoBack runs only for a back key, and when it returns false the same key goes on to SendKey
    // below.
    if (event != KeyEvent::Up || (IsBackKey(key) && GoBack()))
        return;

    // A back key that found no way back acts as Enter, and so does Right; other keys reach the
    // page set unchanged.
    SendKey(IsBackKey(key) || key == GameKey::Right ? GameKey::Enter : key);
}

void HelpPage::HelpPageStylus(StylusEvent event, Point point)
{
    if (event == StylusEvent::Down && HitExitButton(point) && IsOnFirstPage())
        GoTo(PAGE_MAIN);

    // Pressing and dragging only move the focus. Lifting the stylus first releases the focus and
    // then taps, which is what can follow a link.
    if (event != StylusEvent::Up) {
        SendFocusEvent(UIEvent::Hover(point.x, point.y));
        return;
    }

    SendFocusEvent(UIEvent::Release());
    if (HelpPages->HandleInput(UIEvent::Tap(point.x, point.y)).result == UI_RESULT_LINK)
        UnrollPage();
}

// False if the page has nowhere to go back to.
bool HelpPage::GoBack()
{
    if (IsOnFirstPage()) {
        GoTo(PAGE_MAIN);
        return true;
    }

    const CUIElement* back = HelpPages->FindElement(u"BACK");
    if (!back || HelpPages->GetCurrentPage()->CountElements(UIKind::Bitmap) < BitmapsWithBackLink)
        return false;

    Play(MenuSound::Select);
    // GoToPage does not draw here, so UnrollPage has to follow to paint the new page and give it a
    // focus.
    HelpPages->GoToPage(back->GetLink());
    UnrollPage();
    return true;
}

// A link brings a new page, which unrolls, and any other handled key needs a redraw. An ignored
// key redraws only if nothing had the focus, in which case the focus is set anew.
void HelpPage::SendKey(GameKey key)
{
    const UIResult result = HelpPages->HandleInput(UIEvent::Key(key)).result;
    Play(MenuSound::Select);
    if (result == UI_RESULT_LINK) {
        UnrollPage();
    } else if (result != UI_RESULT_IGNORED) {
        HelpPages->Draw();
    } else if (!HelpPages->HasFocus()) {
        HelpPages->ResetFocus();
        HelpPages->Draw();
    }
}

void HelpPage::SendFocusEvent(const UIEvent& event)
{
    if (HelpPages->HandleInput(event).result == UI_RESULT_FOCUS_MOVED)
        HelpPages->Draw();
}

// The first painting lays the elements out.
void HelpPage::UnrollPage()
{
    // Shrinking the layer first is what makes HelpPageTick unroll it again. The focus is reset
    // only after the layout is known, and the second painting makes it visible.
    HelpLayer.SetSize(ScreenWidth, RolledUpHeight);
    HelpPages->Draw();
    HelpPages->ResetFocus();
    HelpPages->Draw();
}
