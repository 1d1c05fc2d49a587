#include "ui/main/run_main.h"

#include <cstdlib>

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QStringList>

#include "core/quoted_line.h"
#include "platform/registry_api.h"
#include "platform/settings_codes.h"
#include "platform/regional_locale.h"
#include "ui/main/display_platform.h"
#include "ui/main/file_messages.h"
#include "ui/main/frm_time.h"
#include "ui/main/message_box_sink.h"
#include "ui/main/translations.h"

namespace tolvane {

namespace {

constexpr const char* kHelpFileName = "tolvane.hlp";

// 1440 / logical dots per inch of the primary screen, on each axis; a
// platform without a screen counts as 96 dpi.
ScreenMetrics MetricsOfPrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpiX = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
  const double dpiY = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
  return InitScreenMetrics(1440.0 / (dpiX > 0 ? dpiX : 96.0), 1440.0 / (dpiY > 0 ? dpiY : 96.0));
}

// The text after the program's name, arguments joined by blanks, as given:
// read before Qt sees them, and Qt is handed none of them, so that none of
// Qt's own options ("-style /USEINI") can take a word away.
std::string CommandLine(int argc, char** argv) {
  QStringList words;
  for (int i = 1; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);
  return words.join(QLatin1Char(' ')).toStdString();
}

// A stored weekend that names no weekend (hand-edited, or from another
// program) is used as Saturday and Sunday, and said so once at start-up
// rather than in silence.
void ReportStoredWeekend(const Settings& settings, MessageSink& messages) {
  if (WeekendOf(settings.bizWeekend)) return;
  messages.Show(QCoreApplication::translate("RunMain",
                                            "The weekend kept in the settings (%1) names no days off of a week. "
                                            "Saturday and Sunday are used until a weekend is chosen under "
                                            "Options, Business days.")
                    .arg(QString::fromStdString(QuotedLine(settings.bizWeekend)))
                    .toStdString());
}

// A stored public calendar code that names none of the built-in ones is
// used as none, and said so once, as the weekend is.
void ReportStoredPublicCalendar(const Settings& settings, MessageSink& messages) {
  if (NamesPublicCalendar(settings.bizCalendar)) return;
  messages.Show(QCoreApplication::translate("RunMain",
                                            "The public holidays kept in the settings (%1) name no calendar this "
                                            "version knows. No public holidays are used until a calendar is chosen "
                                            "under Options, Business days.")
                    .arg(QString::fromStdString(QuotedLine(settings.bizCalendar)))
                    .toStdString());
}

// Stored values longer than their store reads back are left in the store
// until their settings change (settings_store): said once at start-up, so
// that the default or the cut text in their place is no surprise.
void ReportUnreadValues(const Settings& settings, MessageSink& messages) {
  if (settings.unreadValues.empty()) return;
  QStringList lines{QCoreApplication::translate("RunMain",
                                                "Some values in the settings are too long to be read back. Each is "
                                                "left as it is until its setting is changed:")};
  for (const UnreadValue& unread : settings.unreadValues) {
    const QString key = QString::fromStdString(unread.key);
    const QString bytes = QString::number(unread.bytes), limit = QString::number(unread.limit);
    const QString line = unread.usedInPart
                             ? QCoreApplication::translate("RunMain", "%1: %2 bytes, of which the first %3 are used")
                             : QCoreApplication::translate("RunMain",
                                                           "%1: %2 bytes, more than the %3 that can be read; not used");
    lines << line.arg(key, bytes, limit);
  }
  messages.Show(lines.join(QLatin1Char('\n')).toStdString());
}

}  // namespace

void RunMainPhase(Settings& settings, SettingsEnv& env, const ScreenMetrics& metrics, const Regional& regional,
                  const std::function<void(FrmTime&)>& beforeExec, const std::function<void()>& beforeMessage) {
  LoadSettings(settings, env);
  if (const std::optional<std::string> damaged = env.registry.DamagedFile(); damaged && !settings.UseIni) {
    env.messages.Show(DamagedStoreMessage(*damaged).toStdString());
  }
  ReportUnreadValues(settings, env.messages);
  ReportStoredWeekend(settings, env.messages);
  ReportStoredPublicCalendar(settings, env.messages);
  {
    FrmTime window(settings, metrics, regional, env.messages);
    if (beforeExec) beforeExec(window);
    window.exec();
  }
  const FileProblem problem = SaveSettings(settings, env);
  if (!problem) return;
  if (beforeMessage) beforeMessage();
  env.messages.Show(SaveFailedMessage(problem).toStdString());
}

int RunMain(int argc, char** argv) {
  const std::string commandLine = CommandLine(argc, argv);
  // Qt is handed the program's name and, where X is preferred, the
  // platform; it must see these for as long as the application lives.
  std::string platform = PreferredDisplayPlatform([](const char* name) { return std::getenv(name); });
  char platformOption[] = "-platform";
  char* qtArgv[] = {argv[0], platformOption, platform.data(), nullptr};
  int qtArgc = platform.empty() ? 1 : 3;
  QApplication app(qtArgc, qtArgv);
  const WindowTranslation translation{QLocale()};
  app.setWindowIcon(TolvaneIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral(TOLVANE_APP_ID));
  const ScreenMetrics metrics = MetricsOfPrimaryScreen();
  Settings settings;
  settings.AppDir = AppDirFrom(QCoreApplication::applicationDirPath().toStdString());
  settings.UseIni = UseIniSwitch(commandLine);
  // One running instance per settings store, whose place the program
  // folder and the switch decide.
  InstanceGuard guard(InstanceLockPath(settings.UseIni, settings.AppDir), !settings.UseIni);
  if (!guard.Acquired()) return 0;
  app.setProperty("helpFile", QString::fromLatin1(kHelpFileName));
  MessageBoxSink messages;
  // A lock that cannot be used must not keep the program from starting,
  // nor pass in silence.
  if (guard.Problem()) messages.Show(InstanceLockMessage(guard.Problem()).toStdString());

  const Regional regional = SystemRegional();
  std::unique_ptr<RegistryApi> registry = MakePlatformRegistry();
  SettingsEnv env{*registry, messages, LocalToday, &regional};
  RunMainPhase(settings, env, metrics, regional, {}, [&guard] { guard.Release(); });
  return 0;
}

}  // namespace tolvane
