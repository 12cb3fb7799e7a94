#include "game/player/PlayerGraphics.h"

namespace Veltrane {

void PlayerGraphics::SetStatus(engine::ParticleSystem* system, bool on) {
    if (!system) return;
    if (on)
        system->Play();
    else
        system->Stop();
}

void PlayerGraphics::SetDustParticleStatus(bool on) { SetStatus(dust.get(), on); }

void PlayerGraphics::SetWaterTrailStatus(bool on) { SetStatus(waterTrail.get(), on); }

void PlayerGraphics::SetDustEmission(bool on) { SetStatus(dust.get(), on); }

}  // namespace Veltrane
