#include "controls/UrlLabel.h"

#include <algorithm>

#include "vcl/Application.h"
#include "vcl/Shell.h"
#include "vcl/base/Ansi.h"

namespace {

// Font names compare as Windows compares them, without regard to case.
bool HasFont(const std::string& name) {
  const std::vector<std::string>& fonts = Screen->Fonts().Items();
  return std::any_of(fonts.begin(), fonts.end(),
                     [&](const std::string& f) { return AnsiSameText(f, name); });
}

}  // namespace

TURLLabel::TURLLabel(TComponent* owner) : TLabel(owner) {
  Font().SetColor(clNavy);
  Font().SetName(HasFont("Verdana") ? "Verdana" : "Arial");
  SetCursor(crHandPoint);
  SetShowUrlHint(true);
}

std::string TURLLabel::BuildURL() const {
  switch (urlType_) {
    case utCustom:
      return customUrlType_ + url_;
    case utFile:
      return "file://" + url_;
    case utFtp:
      return "ftp://" + url_;
    case utGopher:
      return "gopher://" + url_;
    case utHttp:
      return "http://" + url_;
    case utHttps:
      return "https://" + url_;
    case utMail: {
      std::string t = "mailto:" + url_;
      if (!mailSubject_.empty()) t += "?Subject=" + mailSubject_;
      if (!mailBody_.empty()) t += "&Body=" + mailBody_;
      return t;
    }
    case utNews:
      return "news:" + url_;
    case utTelnet:
      return "telnet:" + url_;
    case utWais:
      return "wais:" + url_;
  }
  return url_;
}

void TURLLabel::RefreshHint() {
  if (showUrlHint_) SetHint(BuildURL());
}

void TURLLabel::SetURL(const std::string& v) {
  url_ = v;
  RefreshHint();
}

void TURLLabel::SetMailSubject(const std::string& v) {
  mailSubject_ = v;
  RefreshHint();
}

void TURLLabel::SetMailBody(const std::string& v) {
  mailBody_ = v;
  RefreshHint();
}

void TURLLabel::SetShowUrlHint(bool v) {
  showUrlHint_ = v;
  const std::string link = BuildURL();
  if (v)
    SetHint(link);
  else if (Hint() == link)
    SetHint("");
}

void TURLLabel::SetDetectMouse(bool v) {
  detectMouse_ = v;
  const TFontStyles style = Font().Style();
  Font().SetStyle(v ? style & ~fsUnderline : style | fsUnderline);
}

void TURLLabel::MouseEnter() {
  if (detectMouse_) {
    Font().SetColor(activeColor_);
    Font().SetStyle(fsUnderline);
  }
  TLabel::MouseEnter();
  Raise(OnMouseEnter);
}

void TURLLabel::MouseLeave() {
  if (detectMouse_) {
    Font().SetColor(inactiveColor_);
    Font().SetStyle(0);
  }
  TLabel::MouseLeave();
  Raise(OnMouseLeave);
}

void TURLLabel::Click() {
  // The label ignores the answer: what the shell shows of a failure is the shell's.
  ShellOpenRequest(BuildURL());
}
