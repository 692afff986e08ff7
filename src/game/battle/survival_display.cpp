/*
 * Shows the pilot's lives and a rolling score with sprites whose places depend on the cockpit. The
 * lives change only when ShowLives is called, whereas Tick polls the score, moves the shown number
 * towards it and redraws the digits. The pilot is held by reference and must outlive the display.
 */
#include "game/battle/survival_display.h"

#include "engine/graphics/sprite_layer.h"
#include "game/pilot.h"

namespace {

struct Places {
    Point lifeIcon;
    Point lifeDigit;
    Point onesDigit;
};

constexpr Places InFederationCockpit{{175, 24}, {160, 36}, {294, 36}};
constexpr Places InOtherCockpits{{223, 24}, {209, 34}, {262, 6}};

constexpr std::u16string_view DigitSprite = u"gfx/score_numbers.spr";
constexpr int32_t DigitPitch = 12;
constexpr uint32_t MaxScore = 999'999;
constexpr uint32_t FastStep = 10;

}  // namespace

SurvivalDisplay::SurvivalDisplay(CSpriteLayer& layer, std::string_view cockpitFile, SKPilot& pilot) : Pilot(pilot)
{
    const bool isFederation = cockpitFile.find("fed_ship") != std::string_view::npos;
    const Places& places = isFederation ? InFederationCockpit : InOtherCockpits;

    LifeIcon = layer.CreateSprite(u"gfx/life.spr", places.lifeIcon.x, places.lifeIcon.y, 0);
    LifeDigit = layer.CreateSprite(DigitSprite, places.lifeDigit.x, places.lifeDigit.y, 0);
    // Index 0 is the ones digit and higher places go left, so the sixth digit in the federation
    // cockpit stands at x = 294 - 5 * 12 = 234.
    for (int32_t i = 0; i < std::ssize(ScoreDigits); ++i)
        ScoreDigits[i] = layer.CreateSprite(DigitSprite, places.onesDigit.x - DigitPitch * i, places.onesDigit.y, 0);
    ShowLives();
}

void SurvivalDisplay::SetVisible(bool show)
{
    LifeIcon->SetVisible(show);
    LifeDigit->SetVisible(show);
    for (CSprite* digit : ScoreDigits)
        digit->SetVisible(show);
}

void SurvivalDisplay::ShowLives()
{
    LifeDigit->SetFrame(Pilot.Lives);
}

void SurvivalDisplay::Tick()
{
    const auto score = static_cast<uint32_t>(Pilot.MissionScore);
    // The shown score does not count down: a pilot's score at or below it leaves the digits alone.
    if (ShownScore >= score || ShownScore >= MaxScore)
        return;

    // Large gaps close by 10 a tick and the last 10 points singly: on the way to 25 the display
    // shows 10, 20, 21 and so on.
    if (score - ShownScore <= FastStep) {
        ++ShownScore;
    } else if (ShownScore + FastStep < MaxScore) {
        ShownScore += FastStep;
    } else {
        // Here the gap is over 10 while at most 10 points are left to the cap, so the pilot's
        // score is beyond six digits. Capping both makes the next tick return early.
        ShownScore = MaxScore;
        Pilot.MissionScore = MaxScore;
    }

    auto rest = static_cast<int32_t>(ShownScore);
    for (CSprite* digit : ScoreDigits) {
        digit->SetFrame(rest % 10);
        rest /= 10;
    }
}
