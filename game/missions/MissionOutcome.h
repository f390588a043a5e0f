#pragma once
// The two endings a mission rule declares: the mission flags the results screen reads when it
// opens, then the HUD's delayed game over. Neither is guarded against a mission already over;
// the last report before the results open decides.
namespace kage {

class MissionOutcome {
  public:
    // isPlayerWin and isLevelMode true, results after `delay` seconds.
    static void Victory(float delay);
    // isPlayerWin false, isLevelMode true, results after `delay` seconds.
    static void Defeat(float delay);
    // The HUD's delayed game over, if the scene has a HUD.
    static void GameOver(float delay);
};

}  // namespace kage
