/*
 * Links tab sheets and their page control in both directions and keeps at most one page visible.
 */
#include "vcl/PageControl.h"

#include <algorithm>

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  SetVisible(false);
  SetAlign(alClient);
  SetColor(clBtnFace);
}

TTabSheet::~TTabSheet() {
  if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* v) {
  if (pageControl_ == v) return;
  if (pageControl_) pageControl_->RemovePage(this);
  // Must be set before InsertPage, which may activate the page: SetActivePage ignores a page whose
  // control is another.
  pageControl_ = v;
  SetParent(v);
  if (v) v->InsertPage(this);
}

TPageControl::~TPageControl() {
  // Sheets that outlive the control must not call RemovePage on it from their destructor.
  for (TTabSheet* p : pages_) p->pageControl_ = nullptr;
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  if (!active_) SetActivePage(page);
}

void TPageControl::RemovePage(TTabSheet* page) {
  std::erase(pages_, page);
  if (active_ == page) active_ = nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->PageControl() != this) return;
  active_ = page;
  for (TTabSheet* p : pages_) p->SetVisible(p == page);
}
