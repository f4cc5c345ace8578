#pragma once

// An authoring tool: renders each skin of a weapon card (or each of a list of objects, alone)
// with a transparent background and writes the pictures as PNG files.
//
// Pictures go only into the output folder (SetOutputFolder: the runner's --screenshot-dir, else
// the save folder), never into the game's own folders; without a folder nothing is written. A
// file name is the tool's pattern with the object name stripped of path separators and "..".

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
} // namespace engine

class CardConfig;
class SkinMaterialHandler;

class ScreenshoterCameraController : public engine::Component {
public:
    static constexpr float RenderWaitSeconds = 0.1f;

    // Authored
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::Transform> camPosTransform;
    engine::Handle<SkinMaterialHandler> skinMaterialHandler; // not read
    std::vector<engine::Handle<SkinMaterialHandler>> skinMaterialHandlers;
    std::shared_ptr<const CardConfig> cardConfig;
    int screenshotWidth = 512;
    int screenshotHeight = 512;

    // Where every picture goes; empty: nowhere (each capture logs an error and writes nothing).
    static void SetOutputFolder(std::filesystem::path folder);
    static const std::filesystem::path& OutputFolder();
    // `name` without path separators, ".." or control characters; "_" when nothing is left.
    static std::string SafeFileNamePart(std::string_view name);

    // The pictures written so far, in order (full paths).
    const std::vector<std::filesystem::path>& WrittenFiles() const { return writtenFiles; }

    engine::Routine CaptureCurrentScene(int counter);
    engine::Routine CaptureMoveAndReset(std::vector<engine::Handle<engine::SceneObject>> objectsToCapture);
    engine::Routine CaptureSingleObject(engine::Handle<engine::SceneObject> objectToCapture, int counter);

protected:
    void Start() override;

private:
    engine::Routine CaptureEverySkin();
    // Renders through a temporary camera copying `cam`, waits, writes `fileName`.
    engine::Routine Capture(std::string fileName, bool atCameraPosition);
    engine::Status Write(const std::string& fileName, engine::Camera& camera);

    std::vector<std::filesystem::path> writtenFiles;
};
