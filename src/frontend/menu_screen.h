#pragma once

#include "engine/screens/screen.h"
#include "frontend/effects/page_transition.h"
#include "frontend/effects/slide_show.h"
#include "frontend/page_id.h"
#include "frontend/widgets/menu_fonts.h"
#include "game/game_mode.h"

#include <memory>
#include <vector>

class MenuPage;
class SKGameApp;
struct PageKind;

// The screen that the whole front end runs in. One page is current and one is requested; while they differ, the
// transition bar covers the first and then uncovers the second. Every entry begins with the intro, which shows
// something only the first time. The ways out are the launch of a mission and the exit show.
class SKMenuScreen final : public CScreen {
public:
    SKMenuScreen(Display& display, SKGameApp& app);
    ~SKMenuScreen() override;

    void Enter(int32_t argument) override;
    void Leave() override;
    void PreDraw() override;
    void Update() override;

    // Both refuse what comes while the bar moves.
    bool OnKey(KeyEvent event, GameKey key, int32_t virtualKey) override;
    bool OnStylus(StylusEvent event, int32_t x, int32_t y) override;

    // Takes effect from the next update. Of several requests until then, the last one counts.
    void RequestPage(PageId page) { RequestedPage = page; }
    PageId GetCurrentPage() const { return CurrentPage; }
    bool IsAtRest() const;  // a page is shown and takes input

    // The mode outlasts the battle, so that the menu comes back on the page that belongs to it.
    void SetGameMode(GameMode mode) { Mode = mode; }
    GameMode GetGameMode() const { return Mode; }

    void ReloadCampaign();

    // Gives the application a new mission: the survival mission, the one chosen for a replay, or the pilot's next.
    // Past the end of the campaign that is its last one; without a campaign the mission is empty.
    void PrepareMission();
    void SetReplayChoice(int32_t missionIndex) { ReplayChosen = missionIndex; }

    // Sets the pace of the battle and the difficulty of the mission by the active pilot, and tells every page.
    void OnPilotSelected();

    SKGameApp& GetApp() const { return App; }
    const MenuFonts& GetFonts() const { return Fonts; }
    int32_t GetAreaHeight() const { return GeneralLayout.areaHeight; }  // of the part of a page above the bar

    // These two exist while a page is entered.
    CLayerGroup& GetGroup() const { return *SceneGroup; }
    SKPageTransition& GetTransition() const { return *Transition; }

private:
    struct Layout {
        int32_t areaHeight;
        TransitionPace pace;
    };

    struct PageEntry {
        const PageKind& kind;
        std::unique_ptr<MenuPage> page;
    };

    // Not during a slide show, which is no page of the table.
    const PageEntry& Current() const;
    void EnterPage(PageId id);
    void LeavePage();
    void SwitchPage();
    void Launch();

    void StartSlideShow(SlideShow::Kind kind);
    void SlideShowTick();
    void EndSlideShow();
    void OpenFirstPage();

    std::string GetMissionPath() const;

    SKGameApp& App;
    MenuFonts Fonts;
    Layout GeneralLayout;
    std::vector<PageEntry> Pages;
    CLayerGroup* SceneGroup = nullptr;
    std::unique_ptr<SKPageTransition> Transition;
    std::unique_ptr<SlideShow> Show;  // null on PAGE_SLIDESHOW only once the exit show has ended

    PageId CurrentPage = PAGE_SLIDESHOW;
    PageId RequestedPage = PAGE_SLIDESHOW;
    GameMode Mode = MODE_NONE;
    int32_t ReplayChosen = 0;
    bool IntroShown = false;
};
