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
    {PageId::Hangar, Make<HangarPage>},     {PageId::Help, Make<HelpPage>},
    {PageId::Controls, Make<ControlsPage>}, {PageId::Credits, Make<CreditsPage>},
    {PageId::FreeGame, Make<FreeGamePage>}, {PageId::HQ, Make<HQPage>},
    {PageId::Main, Make<MainPage>},         {PageId::Pilot, Make<PilotPage>},
    {PageId::Replay, Make<ReplayPage>},     {PageId::Settings, Make<SettingsPage>},
};

constexpr std::optional<PageId> AnyPage;

constexpr struct {
    std::optional<PageId> from;
    PageId to;
    ButtonFaces faces;
} Switches[] = {
    {AnyPage, PageId::Main, {ExitFace::Exit, NextFace::Next}},
    {AnyPage, PageId::Settings, {ExitFace::Back, NextFace::Controls}},
    {AnyPage, PageId::Controls, {ExitFace::Back, NextFace::Reset}},
    {AnyPage, PageId::Pilot, {ExitFace::Back, NextFace::NewPilot}},
    {AnyPage, PageId::Help, {ExitFace::Back, NextFace::Blank}},
    {AnyPage, PageId::Credits, {ExitFace::Back, NextFace::Blank}},
    {AnyPage, PageId::HQ, {ExitFace::Back, NextFace::Hangar}},
    {PageId::Hangar, PageId::Replay, {ExitFace::Back, NextFace::Hangar}},
    {PageId::HQ, PageId::Hangar, {ExitFace::Keep, NextFace::Launch}},
    {PageId::Replay, PageId::Hangar, {ExitFace::Keep, NextFace::Launch}},
    {PageId::FreeGame, PageId::Replay, {ExitFace::Keep, NextFace::Hangar}},
    {PageId::Replay, PageId::FreeGame, {ExitFace::Keep, NextFace::Next}},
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
