#pragma once

#include <QDir>
#include <QString>

#include <functional>

class Platform;
class QWidget;

// Pictures beyond one per page: a hovered bar, a filled table, a dialog.
// Each chapter or window that wants them registers a scene in a file of its
// own (scenes_chapterN.cpp), so the tool never needs editing to add one.
struct ShotContext {
    Platform &platform;
    QWidget *contents; // parent for chapter windows
    QDir folder;
    // Shows `window`, lets it paint and writes <name>.png; false on failure.
    std::function<bool(QWidget *window, const QString &name)> save;
};

using Scene = std::function<bool(ShotContext &)>;

// Registers a scene at start-up: `static SceneRegistration r("name", fn);`.
struct SceneRegistration {
    SceneRegistration(const char *name, Scene scene);
};

// Runs every registered scene in name order; false when any failed.
bool RunScenes(ShotContext &context);
