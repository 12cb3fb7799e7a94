#pragma once

#include "game/enemies/BaseEnemyBehavior.h"

// The night creature's character identity: an enemy like any other, under
// which its strikes are dealt.
class EnemyAdapter : public Veltrane::BaseEnemyBehavior {};
