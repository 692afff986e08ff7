#include "frontend/pages/hq_page.h"

#include "frontend/game_app.h"
#include "frontend/menu_screen.h"
#include "frontend/widgets/hit_test.h"

namespace {
constexpr int32_t MailZ = 110;
constexpr int32_t ArrowZ = 80;

}  // namespace

HQPage::HQPage(SKMenuScreen& menu, const LayoutSection& layout)
    : MenuPage(menu, u"ui\\tit_brief.bmp"), firstRow(layout.GetPoint("hq_butt")), rowStep(layout.GetInt("hq_butt_dy")),
      dateX(layout.GetInt("hq_butt_xx")), mailView(layout, fonts.email),
      selection(HQLayer, firstRow.y - SmallTextBarRise, layout.GetInt("hq_sel_dy"))
{
    selection.AddArrow(layout.GetInt("hq_arrow_x"), ArrowZ);
    prompt = AddText(HQLayer, fonts.blue12, u"Press Enter to Read", layout.GetPoint("hq_enter"), 0);
    ok = AddText(HQLayer, fonts.blue12, u"OK", layout.GetPoint("hq_ok"), 0);
    downArrow = AddPicture(HQLayer, u"ui\\menu_arrow_down.spr", layout.GetPoint("hq_down"), 0);
    upArrow = AddPicture(HQLayer, u"ui\\menu_arrow_up.spr", layout.GetPoint("hq_up"), 0);
}

void HQPage::Enter()
{
    menu.SetGameMode(MODE_CAMPAIGN);
    menu.ReloadCampaign();
    HQEmails = LoadEmails(app.GetPilot());
    ListEmails();

    if (!HQEmails.empty() && HQHighlight >= std::ssize(HQEmails))
        HQHighlight = 0;
    selection.JumpTo(HighlightY());
    SetReading(false);
    if (!HQEmails.empty())
        ShowEmail();

    AddLayer(HQLayer);
    AddLayer(mailView.GetLayer(), mailView.GetArea(), MailZ);
}

void HQPage::Leave()
{
    subjects.Clear();
    for (CSprite* date : dates)
        HQLayer.DeleteSprite(date);
    dates.clear();
    HQEmails.clear();
    mailView.Clear();
    RemoveLayers({&HQLayer, &mailView.GetLayer()});
}

void HQPage::Tick()
{
    mailView.Unroll();
    subjects.Tick();
    if (HQReading) {
        mailView.ScrollTick();
        upArrow->SetFrame(mailView.HasMoreAbove());
        downArrow->SetFrame(mailView.HasMoreBelow());
    } else {
        selection.Glide();
    }
    selection.UpdateArrow();
}

void HQPage::OnKey(KeyEvent event, GameKey key, int32_t /*virtualKey*/)
{
    if (event == KeyEvent::Down)
        OnPress(key);
    else if (HQReading && RowStepOf(key) != 0)
        mailView.SetScrolling(MailView::Direction::None);
}

void HQPage::OnStylus(StylusEvent event, Point point)
{
    if (event == StylusEvent::Down)
        OnTap(point);
    else if (HQReading && event == StylusEvent::Up)
        mailView.SetScrolling(MailView::Direction::None);
}

void HQPage::OnPress(GameKey key)
{
    if (IsNextKey(key))
        GoTo(PageId::Hangar);
    else if (IsBackKey(key))
        GoTo(PageId::Main);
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
        GoTo(PageId::Main);
    else if (HitNextButton(point))
        GoTo(PageId::Hangar);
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
    if (key == GameKey::Down) {
        Scroll(MailView::Direction::Down);
    } else if (key == GameKey::Up) {
        Scroll(MailView::Direction::Up);
    } else if (key == GameKey::Enter) {
        CloseEmail();
    }
}

void HQPage::ListTap(Point point)
{
    if (const std::optional<int32_t> row = subjects.FindRow(point.y)) {
        HQHighlight = *row;
        selection.SetTarget(HighlightY());
        ShowEmail();
        OpenEmail();
    } else if (!HQReading && HitTest(*prompt, point)) {
        OpenEmail();
    }
}

void HQPage::ReadingTap(Point point)
{
    const MailView::Direction half = mailView.FindHalf(point.y);
    if (HitTest(*upArrow, point) || half == MailView::Direction::Up)
        Scroll(MailView::Direction::Up);
    if (HitTest(*downArrow, point) || half == MailView::Direction::Down)
        Scroll(MailView::Direction::Down);
    if (HitTest(*ok, point))
        CloseEmail();
}

void HQPage::ListEmails()
{
    for (const Email& email : HQEmails) {
        const int32_t row = subjects.Count();
        const int32_t y = firstRow.y + row * rowStep;
        subjects.Add(HQLayer, fonts.yellow12, email.Subject, {firstRow.x, y}, 0, RowStagger * row);
        dates.push_back(AddText(HQLayer, fonts.yellow12, email.Date, {dateX, y}, 0));
    }
}

void HQPage::MoveHighlight(int32_t step)
{
    const bool wrapped = StepRow(HQHighlight, step, subjects.Count());
    selection.HeadFor(HighlightY(), wrapped);
    ShowEmail();
}

void HQPage::ShowEmail()
{
    Play(MenuSound::EmailSelect);
    mailView.Show(HQEmails[static_cast<size_t>(HQHighlight)]);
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
    prompt->SetVisible(!reading);
    for (CSprite* control : {ok, downArrow, upArrow})
        control->SetVisible(reading);
    selection.MoveTo(reading ? ok->GetY() - SmallTextBarRise : selection.GetTarget());
    mailView.SetOpen(reading);
}

void HQPage::Scroll(MailView::Direction direction)
{
    Play(MenuSound::Scroll);
    mailView.SetScrolling(direction);
}

int32_t HQPage::HighlightY() const
{
    return firstRow.y + HQHighlight * rowStep - SmallTextBarRise;
}
