#pragma once
// The body every fighter shares: a solid capsule on the fighter's root (what the motor and
// others bump into) and three trigger HitBoxes, "HitBox_Head", "HitBox_Body" and
// "HitBox_Legs", at a 1.87 m humanoid's head, chest and legs, on the fighter's layer.
namespace kage {

class GameObject;

void AddFighterBody(GameObject& root, float radius = 0.35f, float height = 1.8f);

}  // namespace kage
