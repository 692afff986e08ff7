/*
 * Takes the scene through a jump: charge, tunnel, arrival. DoHyperJump stores the target, whose
 * script function runs only on arrival unless it is a callback. The tunnel's dust and background
 * flags stand in for the real ones until then.
 */
#include "game/scene.h"
#include "objects/player.h"
#include "objects/space_dust.h"
#include "render3d/background/background.h"

void SKScene::DoHyperJump(std::string_view target)
{
    JumpTarget = target.substr(0, MaxTextLength);
    if (JumpTarget.find("cb_") != std::string::npos)
        CallScript(JumpTarget);
    else
        SetHyperspaceState(HyperspacePhase::Charge);
}

void SKScene::SetHyperspaceState(HyperspacePhase state)
{
    switch (state) {
    case HyperspacePhase::Off:
        if (Player)
            Player->InHyperspace = false;
        break;
    case HyperspacePhase::Charge: StartCharge(); break;
    case HyperspacePhase::Tunnel: EnterTunnel(); break;
    case HyperspacePhase::Arrival: LeaveTunnel(); break;
    }
    // Stored last, so the script that LeaveTunnel runs still sees the earlier phase, and a phase
    // it sets itself is overwritten here.
    HyperspaceState = state;
}

void SKScene::StartCharge()
{
    if (Player) {
        Player->InHyperspace = true;
        Player->HyperPhase = HyperspacePhase::Charge;
    }
    if (Background)
        Background->StartTunnel();
}

void SKScene::EnterTunnel()
{
    DeleteAllObjects();
    ClearEvents();
    if (Player)
        Player->InHyperspace = true;

    // LeaveTunnel puts the saved dust and flags back, so each entry needs its arrival before the
    // next.
    SavedDust = std::exchange(Dust, std::make_unique<HyperspaceDust>(*this));
    if (Background) {
        SavedBackgroundFlags = Background->Flags;
        Background->Flags &= ~G3DBackground::HasPictures;
        Background->ShowPictures(false);  // they would be drawn over the tunnel; the arrival replaces them
    }
}

void SKScene::LeaveTunnel()
{
    Dust = std::move(SavedDust);
    if (Background) {
        Background->Flags = SavedBackgroundFlags;
        Background->Clear();
    }
    // Called after the restoring, so that the script builds the new area on the ordinary dust and
    // a cleared background.
    CallScript(JumpTarget);
}

void SKScene::HyperJumpPressed(bool forced)
{
    // Force overrides the permission, but not a jump already under way.
    const bool allowed = JumpEnabled && Player && Player->JumpFlag != SKPlayer::NoJump;
    if (HyperspaceState != HyperspacePhase::Off || !(allowed || forced))
        return;
    RadioTimer = 0;
    FireJumpPressed();
}
