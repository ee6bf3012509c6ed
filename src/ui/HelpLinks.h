#pragma once

#include <QString>
#include <array>

// Where the Help menu, the View menu's news item and the link labels lead:
// one row per trigger (a menu item or a label, by objectName), each built
// afresh on every click from the values the window holds then, and handed
// to the desktop's default program as built.
namespace HelpLinks {

enum class Base {
    WebSite,      // the product website, then the row's text
    FeedbackMail, // a new mail to the feedback address, the row's text as subject
    NopSite,      // the statistics program's site
    HelpPage,     // the help folder's page named by the row's text
    ShownTabHelp, // the help folder's page of the tab strip's shown page
};

struct Link {
    const char* trigger;
    Base base;
    const char* text;
};

// The version caption takes the place of %1 in the mail's subject. The
// bug-report page is joined with a backslash, the others with a slash.
// clang-format off
inline constexpr std::array<Link, 9> Links{{
    {"Label20",          Base::WebSite,      ""},
    {"Label23",          Base::FeedbackMail, "?subject=Brindlock %1 Feedback"},
    {"Label27",          Base::WebSite,      "\\bugreport.shtml"},
    {"Label6",           Base::NopSite,      ""},
    {"mnuHelpBrindlock", Base::HelpPage,     "help.htm"},
    {"mnuHelpContext",   Base::ShownTabHelp, ""},
    {"mnuHelpOnline",    Base::WebSite,      ""},
    {"mnuHelpFAQ",       Base::WebSite,      "/FAQ.shtml"},
    {"mnuViewNews",      Base::WebSite,      "/news.shtml"},
}};

// The help page of each page of the tab strip, by position.
inline constexpr std::array<const char*, 6> TabPages{{
    "general.htm", "bots.htm", "maps.htm", "options.htm", "advanced.htm", "about.htm",
}};
// clang-format on

inline constexpr const char* IndexPage = "help.htm";
inline constexpr const char* HelpFolder = "help";

// What a target is built from at the moment of the click.
struct Values {
    QString webSiteUrl;
    QString feedbackEmail;
    QString nopSiteUrl;
    QString programDir;
    QString versionCaption;
    int shownTab = 0;
};

struct Target {
    bool isFile = false; // a help page's path, else a web or mail address
    QString text;        // empty when the trigger has no row (or no page)
};

Target target(const char* trigger, const Values& values);

// The help folder beside the program, and a page in it.
QString helpFolder(const QString& programDir);
QString helpPage(const QString& programDir, const QString& file);

} // namespace HelpLinks
