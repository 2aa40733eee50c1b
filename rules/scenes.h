#pragma once

#include <QtGlobal>

enum class Layout : quint8 { Start, View, Scene, None };

struct SceneRow
{
    qint16 scene;
    const char *picture; // by bare name, from the working directory
    Layout layout;
};

inline constexpr int sceneCount = 14;

const SceneRow &sceneRow(int scene);
const char *scenePicture(int scene);
