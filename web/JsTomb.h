// Texts handed to the page as one JavaScript array of strings.
#pragma once

#include <emscripten/val.h>

#include <string>

template <class TSorok> emscripten::val Tomb(const TSorok& sorok) {
  emscripten::val tomb = emscripten::val::array();
  for (const auto& sor : sorok)
    tomb.call<void>("push", std::string(sor));
  return tomb;
}
