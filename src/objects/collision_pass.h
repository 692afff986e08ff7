#pragma once

class SKScene;

// Finds the objects that touch and lets them pick up or damage each other, and tells those that avoid
// collisions which way to turn.
void ResolveCollisions(SKScene& scene);
