// The script writers over the window's state: the profile as the controls
// hold it, the Selected list in rotation order and the catalogue in the
// user's data folder.
#include "MainWindow.h"

#include "BotScripts.h"
#include "CatalogueFiles.h"
#include "MapRecordFile.h"
#include "ScriptContext.h"

void MainWindow::MakeBotScript() {
    MapRecordFile records(CatalogueFiles::mapsDat(context().dataDir));
    ScriptContext scripts = scriptContext(records);
    BotScripts(scripts).MakeBotScript(profile());
}

ConfigWriter::Result MainWindow::WriteConfig(const QString& cfgFileName, bool addCmdLine,
                                             const QString& txtCmdl) {
    MapRecordFile records(CatalogueFiles::mapsDat(context().dataDir));
    ScriptContext scripts = scriptContext(records);
    return ConfigWriter(scripts).WriteConfig(profile(), selectedEntries(), CurMapRec, cfgFileName, addCmdLine,
                                             txtCmdl);
}
