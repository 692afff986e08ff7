#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/pages/mail_view.h"
#include "frontend/pages/menu_page.h"
#include "frontend/widgets/layout_section.h"
#include "frontend/widgets/selection_bar.h"
#include "frontend/widgets/type_label.h"

#include <vector>

// The headquarters, where the campaign starts: the e-mails that brief the pilot's next mission. The highlighted one is
// previewed dimly below the list; once it is opened, the keys scroll it instead of walking the list.
class HQPage final : public MenuPage {
public:
    explicit HQPage(SKMenuScreen& menu, const LayoutSection& layout = LayoutSection("HQ"));

    void EnterHQPage();
    void LeaveHQPage();
    void HQPageTick();
    void HQPageKey(KeyEvent event, GameKey key, int32_t virtualKey);
    void HQPageStylus(StylusEvent event, Point point);
    void OnPilotSelected() override { HQHighlight = 0; }

private:
    void OnPress(GameKey key);
    void OnTap(Point point);
    void ListKey(GameKey key);
    void ReadingKey(GameKey key);
    void ListTap(Point point);
    void ReadingTap(Point point);

    void ListEmails();
    void MoveHighlight(int32_t step);
    void ShowEmail();
    void OpenEmail();
    void CloseEmail();
    void SetReading(bool reading);
    void Scroll(MailView::Direction direction);
    int32_t HighlightY() const;

    RowLayout Rows;
    int32_t DateX;

    CSpriteLayer HQLayer;
    MailView Mail;
    SelectionBar HQSelection;
    CSprite* Prompt;
    CSprite* Ok;
    CSprite* DownArrow;
    CSprite* UpArrow;
    LabelList Subjects;
    std::vector<CSprite*> Dates;

    std::vector<Email> HQEmails;
    int32_t HQHighlight = 0;  // outlasts the visit
    bool HQReading = false;
};
