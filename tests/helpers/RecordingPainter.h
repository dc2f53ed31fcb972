#pragma once
// A painter that records what it was asked to draw, in surface coordinates, and draws nothing.
#include <string>
#include <vector>

#include "vcl/platform/Painter.h"

class RecordingPainter : public backend::Painter {
 public:
  struct Text {
    int x, y;
    std::string text;
  };
  void SetClip(const std::optional<backend::Rect>&) override {}
  void FillRect(const backend::Rect& r, backend::Rgb) override { fills.push_back(r); }
  void DrawText(int x, int y, std::string_view utf8, const backend::FontSpec&,
                backend::Rgb) override {
    texts.push_back({x, y, std::string(utf8)});
  }
  void DrawImage(const backend::NativeImage&, const backend::Rect& dst,
                 std::optional<backend::Rgb>) override {
    images.push_back(dst);
  }
  std::vector<backend::Rect> fills;
  std::vector<Text> texts;
  std::vector<backend::Rect> images;
};
