/*
 * Runs the front end as a state machine over CurrentPage and RequestedPage. Enter starts a slide
 * show; when it ends, EndSlideShow builds the transition and opens the first page, and from then
 * on Update ticks the current page until another is requested. The transition then covers the
 * screen, the page is swapped or the mission launched, and after a swap the new page is uncovered.
 * Page objects are built once in the constructor and reused, while the layer group and the
 * transition last from one entry to the matching Leave.
 */
#include "frontend/menu_screen.h"

#include "engine/base/strings.h"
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
constexpr PageId HomePages[] = {PAGE_MAIN, PAGE_HQ, PAGE_REPLAY, PAGE_FREEGAME};

}  // namespace

SKMenuScreen::SKMenuScreen(Display& display, SKGameApp& app) : CScreen(display, SKGameApp::MenuScreenName), App(app)
{
    const LayoutSection layout("GENERAL");
    GeneralLayout.areaHeight = layout.GetInt("general_area_sy");
    GeneralLayout.pace = {.buttonStep = layout.GetInt("general_uibar_dx"),
                          .barStep = layout.GetInt("general_uibar_dy"),
                          .bandShift = layout.GetInt("general_effect_dx"),
                          .bandHeight = layout.GetInt("general_effect_dy")};

    // The pages come last because their constructors receive this screen, whose fonts and layout
    // values are set by now.
    for (const PageKind& kind : GetPageKinds())
        Pages.push_back({kind, kind.make(*this)});
}

// Defined here because the header only declares MenuPage, and unique_ptr needs the complete type
// to delete one.
SKMenuScreen::~SKMenuScreen() = default;

void SKMenuScreen::Enter(int32_t /*argument*/)
{
    SetUpdatePeriod(MenuUpdatePeriod);
    SceneGroup = CreateLayerGroup();
    App.GetBattleScreen().SetPace(App.GetPilot().Difficulty);
    StartSlideShow(IntroShown ? SlideShow::Kind::Return : SlideShow::Kind::Intro);
}

void SKMenuScreen::Leave()
{
    // The show and the transition were given the group to work with, so they go before it is
    // deleted.
    Show.reset();
    Transition.reset();
    DeleteLayerGroup(std::exchange(SceneGroup, nullptr));
}

void SKMenuScreen::PreDraw()
{
    if (CurrentPage != PAGE_SLIDESHOW)
        Current().page->PreDraw();
}

void SKMenuScreen::Update()
{
    if (CurrentPage == PAGE_SLIDESHOW) {
        SlideShowTick();
        return;
    }

    // A tick may itself request a page, so the ids are compared again after the step. Once they
    // differ, the old page gets no more ticks.
    if (CurrentPage == RequestedPage)
        Current().kind.tick(*Current().page);
    Transition->Step();
    if (CurrentPage == RequestedPage)
        return;

    if (Transition->IsIdle())
        Transition->Start(SKPageTransition::State::Covering, FacesForSwitch(CurrentPage, RequestedPage));
    if (Transition->IsShown())
        return;

    if (RequestedPage == PAGE_LAUNCH)
        Launch();
    else
        SwitchPage();
}

bool SKMenuScreen::IsAtRest() const
{
    // The order matters: during the opening show Transition is still null.
    return CurrentPage != PAGE_SLIDESHOW && CurrentPage == RequestedPage && Transition->IsIdle();
}

bool SKMenuScreen::OnKey(KeyEvent event, GameKey key, int32_t virtualKey)
{
    // Input during a slide show is taken and dropped. This test has to precede the next, which
    // needs a transition.
    if (CurrentPage == PAGE_SLIDESHOW)
        return true;
    if (!Transition->IsIdle())
        return false;

    Current().kind.key(*Current().page, event, key, virtualKey);
    return true;
}

bool SKMenuScreen::OnStylus(StylusEvent event, int32_t x, int32_t y)
{
    if (CurrentPage == PAGE_SLIDESHOW)
        return true;
    if (!Transition->IsIdle())
        return false;

    Current().kind.stylus(*Current().page, event, {x, y});
    return true;
}

const SKMenuScreen::PageEntry& SKMenuScreen::Current() const
{
    return *std::ranges::find(Pages, CurrentPage, [](const PageEntry& entry) { return entry.kind.id; });
}

void SKMenuScreen::EnterPage(PageId id)
{
    // Both ids change before the page's own enter runs, so that Current() finds the new page and
    // no request is left pending.
    CurrentPage = RequestedPage = id;
    Current().page->ShowBackdrop();
    Current().kind.enter(*Current().page);
}

void SKMenuScreen::LeavePage()
{
    Current().kind.leave(*Current().page);
    Current().page->HideBackdrop();
}

void SKMenuScreen::SwitchPage()
{
    LeavePage();
    Transition->GetRandomText().Hide();

    if (RequestedPage == PAGE_EXIT) {
        Transition->HideLayers();
        StartSlideShow(SlideShow::Kind::Exit);
    } else {
        EnterPage(RequestedPage);
        Transition->Start(SKPageTransition::State::Uncovering);
    }
}

void SKMenuScreen::Launch()
{
    // The covered screen stays on the display while the mission loads.
    RenderFrame();

    // App.Mission must have been prepared by now. The page is left here because Leave() doesn't
    // run its leave operation.
    App.Mission->RefillWeapons();
    LeavePage();
    App.GetPilot().MissionRestarts = 0;
    App.GetPilot().ResetMissionCounters();
    App.SwitchScreen(SKBattleScreen::Name, Mode);
}

void SKMenuScreen::StartSlideShow(SlideShow::Kind kind)
{
    CurrentPage = PAGE_SLIDESHOW;
    Show = std::make_unique<SlideShow>(kind, *SceneGroup, Fonts.plain12);
    IntroShown = true;
}

void SKMenuScreen::SlideShowTick()
{
    // After the exit show CurrentPage stays on PAGE_SLIDESHOW, so an update that still arrives
    // finds Show null.
    if (Show && Show->Tick())
        EndSlideShow();
}

void SKMenuScreen::EndSlideShow()
{
    const bool exiting = Show->GetKind() == SlideShow::Kind::Exit;
    Show.reset();
    if (exiting) {
        App.SaveSettings();
        App.Quit();
        return;
    }

    PlayMenuMusic(App.GetSound());
    Transition = std::make_unique<SKPageTransition>(Fonts.mini, ScreenWidth, ScreenHeight, GeneralLayout.pace);
    Transition->AddLayersTo(*SceneGroup);
    OpenFirstPage();
}

void SKMenuScreen::OpenFirstPage()
{
    const PageId page = App.FirstRun ? PAGE_CONTROLS : HomePages[Mode];
    const ButtonFaces faces{page == PAGE_MAIN ? ExitFace::Exit : ExitFace::Back,
                            page == PAGE_CONTROLS ? NextFace::Reset : NextFace::Next};
    Transition->Start(SKPageTransition::State::Uncovering, faces);
    if (page == PAGE_MAIN)
        Mode = MODE_CAMPAIGN;
    EnterPage(page);
}

void SKMenuScreen::ReloadCampaign()
{
    App.Campaign = std::make_unique<SKCampaign>();
}

void SKMenuScreen::PrepareMission()
{
    // Resetting first destroys the old mission before the new one is built; the assignment alone
    // would have both alive for a while.
    App.Mission.reset();
    App.Mission = std::make_unique<SKMission>(App.GetPilot().Difficulty);
    App.Mission->Load(StrToWStr(GetMissionPath()));
}

std::string SKMenuScreen::GetMissionPath() const
{
    if (Mode == MODE_SURVIVAL)
        return std::string(SurvivalMission);

    const PtrArray<SKMissionEntry>& missions = App.Campaign->GetMissions();
    // With no missions the upper bound of the clamp below would be -1, under its lower bound.
    if (missions.IsEmpty())
        return {};

    // With 12 missions, a Progress of 12 is clamped to index 11.
    const int32_t index = Mode == MODE_REPLAY ? ReplayChosen : App.GetPilot().Progress;
    return missions.At(std::clamp(index, 0, missions.Count() - 1)).File;
}

void SKMenuScreen::OnPilotSelected()
{
    const Difficulty difficulty = App.GetPilot().Difficulty;
    App.GetBattleScreen().SetPace(difficulty);
    if (App.Mission)
        App.Mission->SetDifficulty(difficulty);
    for (const PageEntry& entry : Pages)
        entry.page->OnPilotSelected();
}
