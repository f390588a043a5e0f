/*
 * Hands the engine eight scene names, each with the function that builds it, and then calls seven
 * functions that register the templates. No scene is built here: the builders are passed as
 * functions, to be called with the Scene they fill.
 */
#include "content/Content.h"

#include <string>

#include "content/scenes/BootScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/arena/ArenaScene.h"
#include "content/scenes/gameplay/DefendTheBaseScene.h"
#include "content/scenes/gameplay/GameplayScene.h"
#include "content/scenes/gameplay/ZombieModeScene.h"
#include "content/scenes/PlaceholderScene.h"
#include "content/templates/CameraRigTemplate.h"
#include "content/templates/FighterTemplates.h"
#include "content/templates/HeroTemplate.h"
#include "content/templates/HorseTemplate.h"
#include "content/templates/PreviewCameraTemplate.h"
#include "content/templates/WaveTemplates.h"
#include "engine/scene/SceneManager.h"

namespace kage::content {

// A new scene needs its own line here, under the same name constant that is used to load it.
void RegisterContent() {
    // The names are turned into std::string, so what is passed doesn't depend on the constant's
    // type.
    SceneManager::Register(std::string(PlaceholderScene::kName), PlaceholderScene::Build);
    SceneManager::Register(std::string(kBootSceneName), BuildBootScene);
    SceneManager::Register(std::string(kMenuSceneName), BuildMenuScene);
    SceneManager::Register(std::string(kArenaSceneName), BuildArenaScene);
    SceneManager::Register(std::string(kStoryOneSceneName), BuildStoryOneScene);
    SceneManager::Register(std::string(kStoryTwoSceneName), BuildStoryTwoScene);
    SceneManager::Register(std::string(kDefendTheBaseSceneName), BuildDefendTheBaseScene);
    SceneManager::Register(std::string(kZombieModeSceneName), BuildZombieModeScene);
    // Templates follow the scenes; each function takes no arguments and does its own registering.
    RegisterPreviewCameraTemplate();
    RegisterArenaWalkerTemplate();
    RegisterFighterTemplates();
    RegisterWaveTemplates();
    RegisterHeroTemplate();
    RegisterHorseTemplate();
    RegisterCameraRigTemplate();
}

}  // namespace kage::content
