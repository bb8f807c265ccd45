/*
 * Collects scenes while static objects are constructed, before main starts, and runs them later
 * from one map; a failed scene is reported and the rest still run.
 */
#include "Scenes.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

// Built on first use, so registrations work whatever order the files' statics are initialized in.
std::map<std::string, Scene> &registry()
{
    static std::map<std::string, Scene> scenes;
    return scenes;
}

} // namespace

SceneRegistration::SceneRegistration(const char *name, Scene scene)
{
    // emplace keeps the first scene if a name is registered twice.
    registry().emplace(name, std::move(scene));
}

bool RunScenes(ShotContext &context)
{
    bool ok = true;
    for (auto &[name, scene] : registry()) {
        if (!scene(context)) {
            std::fprintf(stderr, "scene %s failed\n", name.c_str());
            ok = false;
        }
    }
    return ok;
}
