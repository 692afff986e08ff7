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

namespace {

template <typename Page>
std::unique_ptr<MenuPage> Make(SKMenuScreen& menu)
{
    return std::make_unique<Page>(menu);
}

constexpr PageKind PageKinds[] = {
    {PAGE_HANGAR, Make<HangarPage>},     {PAGE_HELP, Make<HelpPage>},         {PAGE_CONTROLS, Make<ControlsPage>},
    {PAGE_CREDITS, Make<CreditsPage>},   {PAGE_FREEGAME, Make<FreeGamePage>}, {PAGE_HQ, Make<HQPage>},
    {PAGE_MAIN, Make<MainPage>},         {PAGE_PILOT, Make<PilotPage>},       {PAGE_REPLAY, Make<ReplayPage>},
    {PAGE_SETTINGS, Make<SettingsPage>},
};

constexpr std::optional<PageId> AnyPage;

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
        if (entry.from.value_or(from) == from && entry.to == to)
            return entry.faces;
    }
    return {ExitFace::Back, NextFace::Keep};
}
