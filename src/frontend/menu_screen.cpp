#include "frontend/menu_screen.h"

#include "engine/base/strings.h"
#include "frontend/effects/slide_show.h"
#include "frontend/game_app.h"
#include "frontend/page_table.h"
#include "frontend/pages/menu_page.h"
#include "frontend/widgets/layout_section.h"
#include "game/battle/battle_screen.h"
#include "game/campaign.h"
#include "game/mission.h"

namespace {

constexpr int32_t MenuUpdatePeriod = 20;
constexpr std::string_view SurvivalMission = "missions/skerrowpack/scenes/freegame/free_m1.def";

// By GameMode: where the menu opens.
constexpr PageId HomePages[] = {PageId::Main, PageId::HQ, PageId::Replay, PageId::FreeGame};

}  // namespace

SKMenuScreen::SKMenuScreen(Display& display, SKGameApp& app) : CScreen(display, SKGameApp::MenuScreenName), app(app)
{
    const LayoutSection layout("GENERAL");
    areaHeight = layout.GetInt("general_area_sy");
    pace = {.buttonStep = layout.GetInt("general_uibar_dx"),
            .barStep = layout.GetInt("general_uibar_dy"),
            .bandShift = layout.GetInt("general_effect_dx"),
            .bandHeight = layout.GetInt("general_effect_dy")};

    for (const PageKind& kind : GetPageKinds())
        pages.push_back({kind.id, kind.make(*this)});
}

SKMenuScreen::~SKMenuScreen() = default;

void SKMenuScreen::Enter(int32_t /*argument*/)
{
    SetUpdatePeriod(MenuUpdatePeriod);
    SceneGroup = CreateLayerGroup();
    app.GetBattleScreen().SetPace(app.GetPilot().Difficulty);

    CurrentPage = PageId::SlideShow;
    const auto kind = std::exchange(IntroShown, true) ? SlideShow::Kind::Return : SlideShow::Kind::Intro;
    Show = std::make_unique<SlideShow>(kind, *SceneGroup, Fonts.plain12);
}

void SKMenuScreen::Leave()
{
    Show.reset();
    Transition.reset();
    DeleteLayerGroup(std::exchange(SceneGroup, nullptr));
}

void SKMenuScreen::PreDraw()
{
    if (MenuPage* page = FindPage(CurrentPage))
        page->PreDraw();
}

void SKMenuScreen::Update()
{
    if (CurrentPage == PageId::SlideShow) {
        if (Show && Show->Tick())
            EndSlideShow();
        return;
    }

    if (CurrentPage == RequestedPage)
        FindPage(CurrentPage)->Tick();
    Transition->Step();
    if (CurrentPage == RequestedPage)
        return;

    if (Transition->IsIdle())
        Transition->Start(SKPageTransition::State::Covering, FacesForSwitch(CurrentPage, RequestedPage));
    if (Transition->IsShown())
        return;

    if (RequestedPage == PageId::Launch)
        Launch();
    else
        SwitchPage();
}

bool SKMenuScreen::IsAtRest() const
{
    return CurrentPage != PageId::SlideShow && CurrentPage == RequestedPage && Transition->IsIdle();
}

bool SKMenuScreen::OnKey(KeyEvent event, GameKey key, int32_t virtualKey)
{
    if (CurrentPage == PageId::SlideShow)
        return true;
    if (!Transition->IsIdle())
        return false;

    FindPage(CurrentPage)->OnKey(event, key, virtualKey);
    return true;
}

bool SKMenuScreen::OnStylus(StylusEvent event, int32_t x, int32_t y)
{
    if (CurrentPage == PageId::SlideShow)
        return true;
    if (!Transition->IsIdle())
        return false;

    FindPage(CurrentPage)->OnStylus(event, {x, y});
    return true;
}

MenuPage* SKMenuScreen::FindPage(PageId id) const
{
    const auto found = std::ranges::find(pages, id, &PageEntry::id);
    return found != pages.end() ? found->page.get() : nullptr;
}

void SKMenuScreen::EnterPage(PageId id)
{
    CurrentPage = RequestedPage = id;
    FindPage(id)->Open();
}

void SKMenuScreen::SwitchPage()
{
    FindPage(CurrentPage)->Close();
    Transition->GetRandomText().Hide();

    if (RequestedPage == PageId::Exit) {
        CurrentPage = PageId::SlideShow;
        Transition->HideLayers();
        Show = std::make_unique<SlideShow>(SlideShow::Kind::Exit, *SceneGroup, Fonts.plain12);
    } else {
        EnterPage(RequestedPage);
        Transition->Start(SKPageTransition::State::Uncovering);
    }
}

void SKMenuScreen::Launch()
{
    // The covered screen stays on the display while the mission loads.
    RenderFrame();

    app.Mission->RefillWeapons();
    FindPage(CurrentPage)->Close();
    app.GetPilot().MissionRestarts = 0;
    app.GetPilot().ResetMissionCounters();
    app.SwitchScreen(SKBattleScreen::Name, Mode);
}

void SKMenuScreen::EndSlideShow()
{
    const bool exiting = Show->GetKind() == SlideShow::Kind::Exit;
    Show.reset();
    if (exiting) {
        app.SaveSettings();
        app.Quit();
        return;
    }

    PlayMenuMusic(app.GetSound());
    Transition = std::make_unique<SKPageTransition>(Fonts.mini, ScreenWidth, ScreenHeight, pace);
    Transition->AddLayersTo(*SceneGroup);
    OpenFirstPage();
}

void SKMenuScreen::OpenFirstPage()
{
    const PageId page = app.FirstRun ? PageId::Controls : HomePages[Mode];
    const ButtonFaces faces{page == PageId::Main ? ExitFace::Exit : ExitFace::Back,
                            page == PageId::Controls ? NextFace::Reset : NextFace::Next};
    Transition->Start(SKPageTransition::State::Uncovering, faces);
    if (page == PageId::Main)
        Mode = MODE_CAMPAIGN;
    EnterPage(page);
}

void SKMenuScreen::ReloadCampaign()
{
    app.Campaign = std::make_unique<SKCampaign>();
}

void SKMenuScreen::PrepareMission()
{
    app.Mission.reset();
    app.Mission = std::make_unique<SKMission>(app.GetPilot().Difficulty);
    app.Mission->Load(StrToWStr(GetMissionPath()));
}

std::string SKMenuScreen::GetMissionPath() const
{
    if (Mode == MODE_SURVIVAL)
        return std::string(SurvivalMission);

    const PtrArray<SKMissionEntry>& missions = app.Campaign->GetMissions();
    if (missions.IsEmpty())
        return {};

    const int32_t index = Mode == MODE_REPLAY ? ReplayChosen : app.GetPilot().Progress;
    return missions.At(std::clamp(index, 0, missions.Count() - 1)).File;
}

void SKMenuScreen::OnPilotSelected()
{
    app.GetBattleScreen().SetPace(app.GetPilot().Difficulty);
    for (const PageEntry& entry : pages)
        entry.page->OnPilotSelected();
}
