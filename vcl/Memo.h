/*
 * Holds the memo's text and look; a change to the lines reaches the screen through MemoLines,
 * which invalidates the memo that owns it.
 */
#pragma once
// TMemo: lines of text in a field, word-wrapped; read-only here, since nothing edits it.
#include "vcl/GraphicControl.h"
#include "vcl/Strings.h"

class TMemo : public TCustomControl {
 public:
  explicit TMemo(TComponent* owner);
  TStrings& Lines() { return lines_; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  void Paint() override;

 private:
  class MemoLines : public TStringList {
   public:
    explicit MemoLines(TMemo* memo) : memo_(memo) {}

   protected:
    void Changed() override { memo_->Invalidate(); }

   private:
    // Not owned: the list is a member of this memo, so the pointer is valid for the list's whole
    // life.
    TMemo* memo_;
  };
  // Only the address is stored here, so passing this before the memo is fully built calls nothing
  // on it.
  MemoLines lines_{this};
  bool readOnly_ = false, wordWrap_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  TAlignment alignment_ = taLeftJustify;
};
