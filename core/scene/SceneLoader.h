// Scene and template files: JSON object trees read into checked descriptions, then built into
// an engine in two passes (every object and component first, then the field values, so that
// references to any object of the tree resolve). A build is all or nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "core/object/Registry.h"
#include "core/physics/Physics.h"

namespace mx {

class AssetStore;

/// Deepest object tree a scene or template file may hold (a root is depth 1): deeper trees are
/// refused at load, so nothing that walks a tree can be made to recurse without bound.
inline constexpr int kMaxObjectDepth = 100;
/// Largest local scale factor (either sign) a transform may have in the data; positions keep
/// within kWorldLimit (core/physics/Physics.h), rotations within kMaxDegrees.
inline constexpr float kMaxScale = 10000.0f;
inline constexpr float kMaxDegrees = 1000000.0f;
/// Longest object name (a path joins up to kMaxObjectDepth of them).
inline constexpr std::size_t kMaxNameLength = 256;

/// One component of an object as the data gives it.
struct ComponentDef {
    const ComponentInfo* info = nullptr;
    bool enabled = true;
    Json fields = Json::object();  ///< field name -> value, names already checked
};

/// One object of a scene or template file, already checked for structure (keys, header
/// types, component types, field names, layers). Field values are checked when built.
struct ObjectDef {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{0, 0, 0};  ///< local, relative to the parent
    Vec3 rotation{0, 0, 0};  ///< local Euler angles in degrees
    Vec3 scale{1, 1, 1};     ///< local
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;
    std::string path;  ///< "root/child/..." within the file, for messages and references
};

/// A scene file (its roots are the scene's root objects) or a template file (each root is
/// one template).
struct SceneDoc {
    std::string file;
    std::string name;          ///< the file's "name", else the file name without extension
    bool namedInFile = false;  ///< the name came from the file's "name"
    std::vector<ObjectDef> roots;
    /// World gravity while the scene runs (units per second squared).
    Vec2 gravity = Physics::kDefaultGravity;
    /// Whether bodies at rest may sleep while the scene runs ("sleeping"; Physics::sleeping).
    bool sleeping = false;
    /// The player record's points when a run starts with this scene ("playerRecord").
    std::optional<std::int32_t> playerRecord;
    /// The scene's collision matrix ("collisions"): each listed layer touches only the layers
    /// of its mask, every other pair collides.
    std::vector<std::pair<int, std::uint32_t>> collisions;
};

/// What a scene's loading sets besides its objects: the world's gravity, whether bodies sleep
/// and the whole collision matrix.
void applySceneSettings(Engine& engine, const SceneDoc& doc);

/// Parses a scene file: {"name"?: text, "gravity"?: [x, y], "sleeping"?: bool, "playerRecord"?:
/// {"puntuacionJugador": int}, "collisions"?: {layer: [layer...]}, "objects": [object...]}.
/// Structural problems throw LoadError naming the file, object path and field. `layers` gives
/// the layer names.
[[nodiscard]] SceneDoc readSceneFile(
    const std::string& path, const std::vector<std::string>& layers,
    const ComponentRegistry& registry = ComponentRegistry::global());
[[nodiscard]] SceneDoc parseScene(const Json& doc, const std::string& file,
                                  const std::vector<std::string>& layers,
                                  const ComponentRegistry& registry = ComponentRegistry::global());
/// Parses a template file: {"templates": [object...]}.
[[nodiscard]] SceneDoc readTemplateFile(
    const std::string& path, const std::vector<std::string>& layers,
    const ComponentRegistry& registry = ComponentRegistry::global());
[[nodiscard]] SceneDoc parseTemplates(
    const Json& doc, const std::string& file, const std::vector<std::string>& layers,
    const ComponentRegistry& registry = ComponentRegistry::global());

/// What references outside the file resolve against. By default the engine built into: its
/// asset store and its template store.
struct SceneResources {
    const AssetStore* assets = nullptr;
    std::function<SceneObject*(std::string_view)> findTemplate;
};

/// Builds a scene's objects into `engine`, unwoken (the engine wakes them at the end of a
/// scene switch; outside one, call Engine::loadTree on each root). The scene is checked in
/// a scratch engine first, so on bad data LoadError is thrown before `engine` is touched.
/// Returns the roots.
std::vector<SceneObject*> buildScene(Engine& engine, const SceneDoc& doc,
                                     const SceneResources& res = {});
/// buildScene without the check first, for a scene already checked against this engine's
/// templates and assets (the installed build list). Should it fail all the same, every
/// object made so far is removed before LoadError is thrown.
std::vector<SceneObject*> buildCheckedScene(Engine& engine, const SceneDoc& doc,
                                            const SceneResources& res = {});

/// Builds every template of the files into the engine's template store. A template's object
/// references resolve within its own tree (paths begin with the template's name); template
/// references may name any template of the files or of the store. Template names must be
/// unique. All or nothing, like buildScene.
std::vector<SceneObject*> buildTemplates(Engine& engine, const std::vector<SceneDoc>& files,
                                         const SceneResources& res = {});

/// Checks a scene completely by building it into a scratch engine with `like`'s layers and
/// the resources (by default `like`'s assets and templates); `like` is not changed. Throws
/// LoadError on bad data.
void validateScene(Engine& like, const SceneDoc& doc, const SceneResources& res = {});

}  // namespace mx
