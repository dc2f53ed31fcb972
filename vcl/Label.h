#pragma once
// TLabel: a line of text (or several, word-wrapped) on its parent's surface.
#include "vcl/CaptionText.h"
#include "vcl/GraphicControl.h"

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);
  void SetCaption(const std::string& v) override;
  // An auto-sized label keeps the size of its text whatever bounds it is given.
  void SetBounds(int left, int top, int width, int height) override;
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  // Whether "&" marks the access key (and "&&" stands for "&"); false shows the text as it is.
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v);
  void Paint() override;

 protected:
  void FontChanged() override;

 private:
  void AdjustBounds();
  AccelText Shown() const;
  bool autoSize_ = true, transparent_ = false, wordWrap_ = false, showAccelChar_ = true;
  bool adjusting_ = false;
  TAlignment alignment_ = taLeftJustify;
};
