#pragma once
// TImage: shows a picture, stretched to its bounds or at natural size from its top-left corner.
#include "vcl/GraphicControl.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);
  TPicture& Picture() { return picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool AutoSize() const { return autoSize_; }
  // With AutoSize the image takes its picture's size whenever the picture changes.
  void SetAutoSize(bool v);
  void Paint() override;
  bool Opaque() const override;

 private:
  void PictureChanged();
  TPicture picture_;
  bool stretch_ = false, autoSize_ = false;
};
