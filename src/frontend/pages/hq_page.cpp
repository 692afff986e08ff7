/*
 * Lists the pilot's e-mails with their dates and passes the highlighted one to the MailView.
 * HQReading divides the page into two modes: while it is false, keys walk the list and the bar
 * glides between rows; while it is true, they scroll the text and the bar stands at OK. SetReading
 * is the one place that switches the mode, along with the controls, the bar and the brightness of
 * the mail. The subjects, dates and e-mails are rebuilt on each visit, in the same order, so a row
 * number indexes HQEmails.
 */
#include "frontend/pages/hq_page.h"

#include "frontend/game_app.h"
#include "frontend/menu_screen.h"
#include "frontend/widgets/hit_test.h"

namespace {

constexpr int32_t MailZ = 110;
constexpr int32_t ArrowZ = 80;

}  // namespace

HQPage::HQPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_brief.bmp"), Rows(layout.GetRows("hq_butt")), DateX(layout.GetInt("hq_butt_xx")),
      Mail(layout, fonts.email), HQSelection(HQLayer, Rows.first.y - SmallTextBarRise, layout.GetInt("hq_sel_dy"))
{
    HQSelection.AddArrow(layout.GetInt("hq_arrow_x"), ArrowZ);
    // These four sprites are made once and stay in HQLayer between visits; SetReading only changes
    // their visibility.
    Prompt = AddText(HQLayer, fonts.blue12, u"Press Enter to Read", layout.GetPoint("hq_enter"), 0);
    Ok = AddText(HQLayer, fonts.blue12, u"OK", layout.GetPoint("hq_ok"), 0);
    DownArrow = AddPicture(HQLayer, u"ui\\menu_arrow_down.spr", layout.GetPoint("hq_down"), 0);
    UpArrow = AddPicture(HQLayer, u"ui\\menu_arrow_up.spr", layout.GetPoint("hq_up"), 0);
}

void HQPage::EnterHQPage()
{
    menu.SetGameMode(MODE_CAMPAIGN);
    menu.ReloadCampaign();
    HQEmails = LoadEmails(app.GetPilot());
    ListEmails();

    // The highlight is kept from the last visit, and the list may have become shorter: a highlight
    // of 5 with three e-mails returns to 0.
    if (!HQEmails.empty() && HQHighlight >= std::ssize(HQEmails))
        HQHighlight = 0;
    // Has to come before SetReading, which sends the bar to its current target when the list is
    // active.
    HQSelection.JumpTo(HighlightY());
    SetReading(false);
    ShowEmail();

    AddLayer(HQLayer);
    AddLayer(Mail.GetLayer(), Mail.GetArea(), MailZ);
}

void HQPage::LeaveHQPage()
{
    Subjects.Clear();
    // The dates are deleted one by one because HQLayer also holds the prompt, OK and the arrows,
    // which must survive the visit.
    for (CSprite* date : Dates)
        HQLayer.DeleteSprite(date);
    Dates.clear();
    HQEmails.clear();
    Mail.Clear();
    RemoveLayers({&HQLayer, &Mail.GetLayer()});
}

void HQPage::HQPageTick()
{
    Mail.Unroll();
    Subjects.Tick();
    if (HQReading) {
        Mail.ScrollTick();
        // The flag serves as the frame number: frame 1 while there is more text in that direction,
        // otherwise frame 0.
        UpArrow->SetFrame(Mail.HasMoreAbove());
        DownArrow->SetFrame(Mail.HasMoreBelow());
    } else {
        // While reading, the bar has to stay at OK, so it glides only in the list.
        HQSelection.Glide();
    }
    HQSelection.UpdateArrow();
}

void HQPage::HQPageKey(KeyEvent event, GameKey key, int32_t /*virtualKey*/)
{
    // Scrolling starts on the press and lasts until an up or down key is released, hence the
    // second branch.
    if (event == KeyEvent::Down)
        OnPress(key);
    else if (HQReading && RowStepOf(key) != 0)
        Mail.SetScrolling(MailView::Direction::None);
}

void HQPage::HQPageStylus(StylusEvent event, Point point)
{
    if (event == StylusEvent::Down)
        OnTap(point);
    else if (HQReading && event == StylusEvent::Up)
        Mail.SetScrolling(MailView::Direction::None);
}

// The keys that change the page come first and so work in both modes. Without e-mails the
// remaining keys do nothing, which keeps MoveHighlight and OpenEmail from running on an empty
// list.
void HQPage::OnPress(GameKey key)
{
    if (IsNextKey(key))
        GoTo(PAGE_HANGAR);
    else if (IsBackKey(key))
        GoTo(PAGE_MAIN);
    else if (HQReading)
        ReadingKey(key);
    else if (!HQEmails.empty())
        ListKey(key);
}

void HQPage::OnTap(Point point)
{
    if (!HQEmails.empty())
        ListTap(point);
    if (HQReading)
        ReadingTap(point);

    if (HitExitButton(point))
        GoTo(PAGE_MAIN);
    else if (HitNextButton(point))
        GoTo(PAGE_HANGAR);
}

void HQPage::ListKey(GameKey key)
{
    if (key == GameKey::Enter)
        OpenEmail();
    else if (const int32_t step = RowStepOf(key))
        MoveHighlight(step);
}

void HQPage::ReadingKey(GameKey key)
{
    if (key == GameKey::Down)
        Scroll(MailView::Direction::Down);
    else if (key == GameKey::Up)
        Scroll(MailView::Direction::Up);
    else if (key == GameKey::Enter)
        CloseEmail();
}

void HQPage::ListTap(Point point)
{
    // Rows can be tapped while reading too, which opens another e-mail directly; the prompt counts
    // only in the list, where it is visible.
    if (const std::optional<int32_t> row = Subjects.FindRow(point.y)) {
        HQHighlight = *row;
        // OpenEmail moves the bar on to OK, but the target set here is where SetReading(false)
        // brings it back.
        HQSelection.SetTarget(HighlightY());
        ShowEmail();
        OpenEmail();
    } else if (!HQReading && HitTest(*Prompt, point)) {
        OpenEmail();
    }
}

// The upper and lower halves of the mail area work like the two arrows. Scrolling started here
// goes on until HQPageStylus sees the stylus lifted.
void HQPage::ReadingTap(Point point)
{
    const MailView::Direction half = Mail.FindHalf(point.y);
    if (HitTest(*UpArrow, point) || half == MailView::Direction::Up)
        Scroll(MailView::Direction::Up);
    if (HitTest(*DownArrow, point) || half == MailView::Direction::Down)
        Scroll(MailView::Direction::Down);
    if (HitTest(*Ok, point))
        CloseEmail();
}

void HQPage::ListEmails()
{
    for (const Email& email : HQEmails) {
        // The count before adding is the new row's number, which equals the e-mail's index.
        const int32_t row = Subjects.Count();
        Subjects.Add(HQLayer, fonts.yellow12, email.Subject, Rows.At(row), 0, RowStagger * row);
        Dates.push_back(AddText(HQLayer, fonts.yellow12, email.Date, {DateX, Rows.At(row).y}, 0));
    }
}

void HQPage::MoveHighlight(int32_t step)
{
    // StepRow changes HQHighlight in place and reports whether it went round the end of the list,
    // which the bar needs to know to choose its way. The list must not be empty.
    const bool wrapped = StepRow(HQHighlight, step, Subjects.Count());
    HQSelection.HeadFor(HighlightY(), wrapped);
    ShowEmail();
}

// Without mail the area stays empty.
void HQPage::ShowEmail()
{
    // Mail.Show resets the scroll position and dims the text, so an e-mail always starts from its
    // top and SetReading(true) has to come afterwards.
    Play(MenuSound::EmailSelect);
    if (!HQEmails.empty())
        Mail.Show(HQEmails[static_cast<size_t>(HQHighlight)]);
}

void HQPage::OpenEmail()
{
    Play(MenuSound::Select);
    SetReading(true);
}

void HQPage::CloseEmail()
{
    Play(MenuSound::Select);
    SetReading(false);
}

void HQPage::SetReading(bool reading)
{
    HQReading = reading;
    Prompt->SetVisible(!reading);
    for (CSprite* control : {Ok, DownArrow, UpArrow})
        control->SetVisible(reading);
    // The bar goes to OK for reading and otherwise to its target, the highlighted row. Closing an
    // e-mail therefore restores the place in the list.
    HQSelection.MoveTo(reading ? Ok->GetY() - SmallTextBarRise : HQSelection.GetTarget());
    Mail.SetOpen(reading);
}

void HQPage::Scroll(MailView::Direction direction)
{
    Play(MenuSound::Scroll);
    Mail.SetScrolling(direction);
}

// Depends on the row layout alone, so it also works when there are no e-mails.
int32_t HQPage::HighlightY() const
{
    return Rows.At(HQHighlight).y - SmallTextBarRise;
}
