/*
 * Renders a weapon card's skins, or single objects, through a temporary camera and writes the
 * pictures as PNG files. Start runs the skin pass by itself; the object pass has to be started
 * through CaptureMoveAndReset or CaptureSingleObject. Both end in Capture, which renders, waits
 * and calls Write. These are routines that pause between frames, so they hold handles across the
 * wait and resolve them again afterwards. The output folder is shared by all instances and has to
 * be set before the first picture is written.
 */
#include "game/weapons/tools/ScreenshoterCameraController.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/armory/cards/CardConfig.h"
#include "game/weapons/core/SkinMaterialHandler.h"

namespace {

// A static inside the function is created on first use, so the folder can be set at any point of
// startup.
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

void ScreenshoterCameraController::SetOutputFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

const std::filesystem::path& ScreenshoterCameraController::OutputFolder() {
    return Folder();
}

std::string ScreenshoterCameraController::SafeFileNamePart(std::string_view name) {
    std::string out;
    for (char c : name) {
        // Without the cast, bytes of non-ASCII characters could be negative where char is signed,
        // and the test for control characters would drop them.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7f) continue;
        out += c;
    }
    // This runs after the filter because dropping a character can bring two dots together: ".:."
    // becomes ".." and ends as "_". Leading dots go last, so "...gun" becomes ".gun" and then
    // "gun".
    for (std::size_t at = out.find(".."); at != std::string::npos; at = out.find(".."))
        out.erase(at, 2);
    while (!out.empty() && out.front() == '.')
        out.erase(out.begin());
    return out.empty() ? std::string("_") : out;
}

void ScreenshoterCameraController::Start() {
    StartRoutine(CaptureEverySkin());
}

engine::Routine ScreenshoterCameraController::CaptureEverySkin() {
    if (!cardConfig) co_return;
    // The local copy keeps the config alive and unchanged across the waits, even if the field is
    // given another one meanwhile.
    const std::shared_ptr<const CardConfig> config = cardConfig;
    for (std::size_t i = 0; i < config->cardSkinConfigs.size(); ++i) {
        for (const auto& handle : skinMaterialHandlers)
            if (SkinMaterialHandler* handler = handle.Get())
                handler->SetWeaponMaterials(config->cardSkinConfigs[i]);
        // Waiting here keeps the next skin off the weapon until this picture is done. Three skins
        // give the numbers 0 to 2, and the last skin stays on.
        co_await CaptureCurrentScene(static_cast<int>(i));
    }
}

engine::Routine ScreenshoterCameraController::CaptureCurrentScene(int counter) {
    co_await Capture(engine::Str("Screenshot_Double_Gun_", counter, ".png"), false);
}

// The list is taken by value, so the routine owns it while it is suspended and the caller's may go
// away.
engine::Routine ScreenshoterCameraController::CaptureMoveAndReset(
    std::vector<engine::Handle<engine::SceneObject>> objectsToCapture) {
    int counter = 0;
    // The number advances for objects that no longer exist too: if the second of three is gone,
    // the files end in _0 and _2.
    for (const auto& object : objectsToCapture)
        co_await CaptureSingleObject(object, counter++);
}

engine::Routine
ScreenshoterCameraController::CaptureSingleObject(engine::Handle<engine::SceneObject> objectToCapture,
                                                  int counter) {
    engine::SceneObject* object = objectToCapture.Get();
    if (object == nullptr) co_return;
    // The name is copied because the object may be destroyed during the wait, and the log line
    // still needs it.
    const std::string name = object->Name();
    engine::Transform& self = GetTransform();
    const engine::Vector3 home = self.Position();
    self.SetPosition(engine::Vector3::Zero());
    // The object stands alone at the origin, unrotated, while it is rendered.
    engine::Transform& target = object->GetTransform();
    const engine::Vector3 position = target.Position();
    const engine::Quaternion rotation = target.Rotation();
    target.SetPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
    co_await Capture(engine::Str("Screenshot_", SafeFileNamePart(name), "_", counter, ".png"), true);
    // The handle is resolved again after the wait; an object destroyed meanwhile is skipped, but
    // the camera still goes home.
    if (engine::SceneObject* again = objectToCapture.Get())
        again->GetTransform().SetPositionAndRotation(position, rotation);
    GetTransform().SetPosition(home);
    engine::Log::Info(engine::Str("Screenshot captured for ", name, " (#", counter, ") and camera reset!"));
}

// Takes the file name by value, since callers pass a temporary and the routine outlives a
// suspension.
engine::Routine ScreenshoterCameraController::Capture(std::string fileName, bool atCameraPosition) {
    engine::Camera* source = cam.Get();
    if (source == nullptr) {
        engine::Log::Error("ScreenshoterCameraController: no camera to copy; nothing captured");
        co_return;
    }
    engine::SceneObject& temp = Owner().GetScene().CreateObject("TempCamera");
    engine::Camera& camera = temp.AddComponent<engine::Camera>();
    camera.CopyFrom(*source);
    // These settings follow CopyFrom so that the source camera's own don't replace them. The
    // background's zero alpha is what makes it transparent.
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    camera.SetTargetTexture(engine::RenderTexture::Create(screenshotWidth, screenshotHeight, 24));
    if (atCameraPosition)
        if (const engine::Transform* at = camPosTransform.Get())
            temp.GetTransform().SetPositionAndRotation(at->Position(), at->Rotation());
    camera.Render();
    // The wait may outlast the temporary object, so from here on it is reached through a handle
    // and not through `temp` or `camera`.
    const engine::Handle<engine::SceneObject> tempHandle(&temp);
    co_await engine::WaitSeconds(RenderWaitSeconds);
    if (engine::SceneObject* still = tempHandle.Get()) {
        if (auto* stillCamera = still->GetComponent<engine::Camera>()) {
            if (engine::Status written = Write(fileName, *stillCamera); !written)
                engine::Log::Error(written.ErrorMessage());
        }
        // Runs whether or not the write succeeded, so no temporary camera is left in the scene.
        still->Destroy();
    }
}

engine::Status ScreenshoterCameraController::Write(const std::string& fileName, engine::Camera& camera) {
    const std::filesystem::path& folder = OutputFolder();
    if (folder.empty())
        return engine::Status::Fail("ScreenshoterCameraController: no output folder; " + fileName +
                                    " not written");
    // The picture is read before the folder is made, so a failed read creates no directory.
    auto picture = camera.CaptureTarget();
    if (!picture) return engine::Status::Fail(picture.ErrorMessage());
    std::error_code error;
    // A folder that already exists is no error, and the error code overload reports failures
    // without throwing.
    std::filesystem::create_directories(folder, error);
    if (error)
        return engine::Status::Fail(engine::Str("ScreenshoterCameraController: cannot create ",
                                                folder.string(), ": ", error.message()));
    const std::filesystem::path path = folder / fileName;
    if (engine::Status written = picture.Value().WritePngFile(path.string()); !written) return written;
    // Reached after a successful write alone, so WrittenFiles lists no failed picture.
    writtenFiles.push_back(path);
    return engine::Status::Success();
}
