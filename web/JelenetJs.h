// The picture's scene as a plain JavaScript value (web/API.md), and a
// clicked target's kind by the name the page got with it.
#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "core/scene/Jelenet.h"

emscripten::val JelenetJs(const TJelenet& jelenet);
std::optional<TJelenetCelFajta> CelFajta(const std::string& nev);
