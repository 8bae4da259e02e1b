#pragma once

// The help layer, in place of an HTML Help viewer: it shows a help file at its
// default topic in a top-level window of its own, which no other window owns
// and Escape or Ctrl+W closes.
// A help file is an HTML document named without a directory; it is looked up
// next to the program first, then in the installed data folder, then among the
// files bundled into it.

#include <QString>
#include <map>
#include <memory>

class QTextBrowser;

class THtmlSugo {
public:
  THtmlSugo();
  ~THtmlSugo(); // closes every help window
  THtmlSugo(const THtmlSugo&) = delete;
  THtmlSugo& operator=(const THtmlSugo&) = delete;

  // Shows the file at its default topic, in the window it already has if any.
  // A missing file shows nothing and gives false.
  bool Megjelenit(const QString& fajl);
  // Closes every help window this layer opened.
  void MindetBezar();

private:
  std::map<QString, std::unique_ptr<QTextBrowser>> FAblakok;
};

// The application's property that names its help file; the program entry sets
// it, and the help commands read it at every request.
inline constexpr char cHelpFile[] = "HelpFile";

// The application's help file, as its "HelpFile" property names it.
QString AlkalmazasSugoFajl();
