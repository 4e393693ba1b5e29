#pragma once
// A scene of the shipped content in a world with the engine services the runner installs
// (headless: silent audio, online), for tests and benchmarks that play whole levels in-process.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/pick/PhysicsPicker.h"
#include "engine/platform/Platform.h"
#include "engine/render/Materials.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiInput.h"

namespace testsupport {

inline std::filesystem::path shippedContent() {
    return std::filesystem::path(TRACKSIDE_SOURCE_DIR) / "content";
}

// Installs the services in the runner's order and returns the scene manager to load a scene with;
// a bot or script player can be installed after.
inline engine::SceneManager& installShippedServices(engine::World& world, engine::SettingsStore& store) {
    const auto content = shippedContent();
    world.setService<engine::SettingsStore>(&store);
    std::vector<std::string> order;
    engine::LoadErrors errors;
    engine::readBuildOrder(content, order, errors);
    auto& scenes = engine::SceneManager::install(world, content, std::move(order));
    engine::PlatformOptions platform;
    platform.content = content;
    engine::Platform::install(world, std::move(platform));
    engine::Input::install(world);
    engine::UiInput::install(world);
    engine::PhysicsPicker::install(world);
    engine::Materials::install(world);
    engine::RenderSettings::install(world);
    engine::Physics::install(world);
    engine::Physics2D::install(world);
    engine::Tweens::install(world);
    engine::Audio::install(world, engine::AudioBackend::Silent);
    return scenes;
}

}  // namespace testsupport
