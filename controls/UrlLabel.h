#pragma once
// TURLLabel: a label that behaves as a hyperlink. It composes a link text from a kind and an
// address, shows it as its hint, lights up under the mouse, and on a click asks the shell to
// open the link text.
#include <string>

#include "vcl/Label.h"

enum TUrlType {
  utCustom,
  utFile,
  utFtp,
  utGopher,
  utHttp,
  utHttps,
  utMail,
  utNews,
  utTelnet,
  utWais
};

class TURLLabel : public TLabel {
 public:
  explicit TURLLabel(TComponent* owner);

  // The address; with ShowUrlHint, setting it (or the mail parts) refreshes the hint.
  const std::string& URL() const { return url_; }
  void SetURL(const std::string& v);
  // Changing the kind or the custom prefix leaves the hint as it is.
  TUrlType URLType() const { return urlType_; }
  void SetURLType(TUrlType v) { urlType_ = v; }
  const std::string& CustomURLType() const { return customUrlType_; }
  void SetCustomURLType(const std::string& v) { customUrlType_ = v; }
  const std::string& MailSubject() const { return mailSubject_; }
  void SetMailSubject(const std::string& v);
  const std::string& MailBody() const { return mailBody_; }
  void SetMailBody(const std::string& v);
  // Switching it off clears the hint only while it still shows the link text.
  bool ShowUrlHint() const { return showUrlHint_; }
  void SetShowUrlHint(bool v);
  // The hover look; off, the text stays underlined.
  bool DetectMouse() const { return detectMouse_; }
  void SetDetectMouse(bool v);
  TColor ActiveColor() const { return activeColor_; }
  void SetActiveColor(TColor v) { activeColor_ = v; }
  TColor InactiveColor() const { return inactiveColor_; }
  void SetInactiveColor(TColor v) { inactiveColor_ = v; }

  // Raised after the hover look has changed.
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // The link text, nothing escaped.
  std::string BuildURL() const;
  // Hands the link text to the shell's "open"; OnClick is not raised.
  void Click() override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  void RefreshHint();

  std::string url_;
  TUrlType urlType_ = utCustom;
  std::string customUrlType_;
  std::string mailSubject_;
  std::string mailBody_;
  bool showUrlHint_ = false;
  bool detectMouse_ = true;
  TColor activeColor_ = clBlue;
  TColor inactiveColor_ = clNavy;
};
