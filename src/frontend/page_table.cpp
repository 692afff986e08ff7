/*
 * Describes in two constant tables which pages exist and which button faces a switch between them
 * gets. The Kind template turns the member functions of a page class into plain function pointers
 * over MenuPage, so that the menu screen can run a page without knowing its class. GetPageKinds
 * hands out the first table, from which the screen makes one page per entry, and FacesForSwitch
 * searches the second.
 */
#include "frontend/page_table.h"

#include "frontend/pages/controls_page.h"
#include "frontend/pages/credits_page.h"
#include "frontend/pages/free_game_page.h"
#include "frontend/pages/hangar_page.h"
#include "frontend/pages/help_page.h"
#include "frontend/pages/hq_page.h"
#include "frontend/pages/main_page.h"
#include "frontend/pages/pilot_page.h"
#include "frontend/pages/replay_page.h"
#include "frontend/pages/settings_page.h"

#include <optional>
#include <type_traits>

namespace {

template <typename Page>
std::unique_ptr<MenuPage> Make(SKMenuScreen& menu)
{
    return std::make_unique<Page>(menu);
}

// Wraps a member function fixed at compile time in a plain function. The cast is unchecked, so the
// page must be one that the make of the same entry built.
template <typename Page, auto Operation>
void Call(MenuPage& page)
{
    (static_cast<Page&>(page).*Operation)();
}

// A page whose key or stylus operation doesn't take the event hears only of presses.
template <typename Page, auto Enter, auto Leave, auto Tick, auto Key, auto Stylus>
constexpr PageKind Kind(PageId id)
{
    // Key is a template argument, so the lambda needs no capture and converts to the function
    // pointer in PageKind. CreditsPageKey, for one, takes only a GameKey and is called on Down
    // alone, while ControlsPageKey takes all three arguments and hears of releases too.
    const auto key = [](MenuPage& page, KeyEvent event, GameKey gameKey, [[maybe_unused]] int32_t virtualKey) {
        if constexpr (!std::is_invocable_v<decltype(Key), Page&, GameKey>)
            (static_cast<Page&>(page).*Key)(event, gameKey, virtualKey);
        else if (event == KeyEvent::Down)
            (static_cast<Page&>(page).*Key)(gameKey);
    };
    const auto stylus = [](MenuPage& page, StylusEvent event, Point point) {
        if constexpr (!std::is_invocable_v<decltype(Stylus), Page&, Point>)
            (static_cast<Page&>(page).*Stylus)(event, point);
        else if (event == StylusEvent::Down)
            (static_cast<Page&>(page).*Stylus)(point);
    };
    return {id, Make<Page>, Call<Page, Enter>, Call<Page, Leave>, Call<Page, Tick>, key, stylus};
}

// The order is free, since the menu screen looks entries up by id, but an id may appear only once.
// PAGE_LAUNCH, PAGE_EXIT and PAGE_SLIDESHOW have no entry; the screen handles them itself.
constexpr PageKind PageKinds[] = {
    Kind<HangarPage, &HangarPage::EnterHangarPage, &HangarPage::LeaveHangarPage, &HangarPage::HangarPageTick,
         &HangarPage::HangarPageKey, &HangarPage::HangarPageStylus>(PAGE_HANGAR),
    Kind<HelpPage, &HelpPage::EnterHelpPage, &HelpPage::LeaveHelpPage, &HelpPage::HelpPageTick, &HelpPage::HelpPageKey,
         &HelpPage::HelpPageStylus>(PAGE_HELP),
    Kind<ControlsPage, &ControlsPage::EnterControlsPage, &ControlsPage::LeaveControlsPage,
         &ControlsPage::ControlsPageTick, &ControlsPage::ControlsPageKey, &ControlsPage::ControlsPageStylus>(
        PAGE_CONTROLS),
    Kind<CreditsPage, &CreditsPage::EnterCreditsPage, &CreditsPage::LeaveCreditsPage, &CreditsPage::CreditsPageTick,
         &CreditsPage::CreditsPageKey, &CreditsPage::CreditsPageStylus>(PAGE_CREDITS),
    Kind<FreeGamePage, &FreeGamePage::EnterFreeGamePage, &FreeGamePage::LeaveFreeGamePage,
         &FreeGamePage::FreeGamePageTick, &FreeGamePage::FreeGamePageKey, &FreeGamePage::FreeGamePageStylus>(
        PAGE_FREEGAME),
    Kind<HQPage, &HQPage::EnterHQPage, &HQPage::LeaveHQPage, &HQPage::HQPageTick, &HQPage::HQPageKey,
         &HQPage::HQPageStylus>(PAGE_HQ),
    Kind<MainPage, &MainPage::EnterMainPage, &MainPage::LeaveMainPage, &MainPage::MainPageTick, &MainPage::MainPageKey,
         &MainPage::MainPageStylus>(PAGE_MAIN),
    Kind<PilotPage, &PilotPage::EnterPilotPage, &PilotPage::LeavePilotPage, &PilotPage::PilotPageTick,
         &PilotPage::PilotPageKey, &PilotPage::PilotPageStylus>(PAGE_PILOT),
    Kind<ReplayPage, &ReplayPage::EnterReplayPage, &ReplayPage::LeaveReplayPage, &ReplayPage::ReplayPageTick,
         &ReplayPage::ReplayPageKey, &ReplayPage::ReplayPageStylus>(PAGE_REPLAY),
    Kind<SettingsPage, &SettingsPage::EnterSettingsPage, &SettingsPage::LeaveSettingsPage,
         &SettingsPage::SettingsPageTick, &SettingsPage::SettingsPageKey, &SettingsPage::SettingsPageStylus>(
        PAGE_SETTINGS),
};

constexpr std::optional<PageId> AnyPage;

// The first match wins, so a row for one particular starting page would have to stand above an
// AnyPage row with the same target.
constexpr struct {
    std::optional<PageId> from;
    PageId to;
    ButtonFaces faces;
} Switches[] = {
    {AnyPage, PAGE_MAIN, {ExitFace::Exit, NextFace::Next}},
    {AnyPage, PAGE_SETTINGS, {ExitFace::Back, NextFace::Controls}},
    {AnyPage, PAGE_CONTROLS, {ExitFace::Back, NextFace::Reset}},
    {AnyPage, PAGE_PILOT, {ExitFace::Back, NextFace::NewPilot}},
    {AnyPage, PAGE_HELP, {ExitFace::Back, NextFace::Blank}},
    {AnyPage, PAGE_CREDITS, {ExitFace::Back, NextFace::Blank}},
    {AnyPage, PAGE_HQ, {ExitFace::Back, NextFace::Hangar}},
    {PAGE_HANGAR, PAGE_REPLAY, {ExitFace::Back, NextFace::Hangar}},
    {PAGE_HQ, PAGE_HANGAR, {ExitFace::Keep, NextFace::Launch}},
    {PAGE_REPLAY, PAGE_HANGAR, {ExitFace::Keep, NextFace::Launch}},
    {PAGE_FREEGAME, PAGE_REPLAY, {ExitFace::Keep, NextFace::Hangar}},
    {PAGE_REPLAY, PAGE_FREEGAME, {ExitFace::Keep, NextFace::Next}},
};

}  // namespace

std::span<const PageKind> GetPageKinds()
{
    return PageKinds;
}

ButtonFaces FacesForSwitch(PageId from, PageId to)
{
    for (const auto& entry : Switches) {
        // An empty from takes the value it is compared with and so matches. From PAGE_HQ to
        // PAGE_HANGAR, the first eight rows fail on their target and the ninth gives Keep and
        // Launch.
        if (entry.from.value_or(from) == from && entry.to == to)
            return entry.faces;
    }
    // Reached, for example, from PAGE_FREEGAME to PAGE_HANGAR, and for the targets PAGE_LAUNCH and
    // PAGE_EXIT.
    return {ExitFace::Back, NextFace::Keep};
}
