#pragma once

#include "runtime/base/Color.h"
#include "runtime/base/Geometry.h"
#include "runtime/modules/Archive.h"

namespace test {

using ModuleFiles = rt::Archive::Files;

/// The bytes of a module with these files.
std::string packModule(const ModuleFiles& files);
/// The files of an art-only module whose root is the symbol "main" of this scene content.
ModuleFiles sceneModule(const std::string& symbols);
/// A JPEG picture of one colour. Needs a running runtime.
std::string plainJpeg(rt::Size size, rt::Color color);

} // namespace test
