#include "golf/window/FairvaleHelp.h"

#include "golf/window/HelpWindow.h"
#include "platform/InstallFolder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>

namespace golf {

FairvaleHelp::FairvaleHelp(std::unique_ptr<QHelpEngine> helpEngine, QWidget *parent)
    : engine(std::move(helpEngine))
    , owner(parent)
{
}

FairvaleHelp::~FairvaleHelp()
{
    // The window shows the engine's widgets: it goes first.
    delete window.data();
}

QString FairvaleHelp::collectionFile()
{
    return platform::InstallFolder::helpFolder() + QStringLiteral("/Fairvale.qhc");
}

std::unique_ptr<FairvaleHelp> FairvaleHelp::createHelpSet(const QString &collection, QWidget *owner)
{
    const QFileInfo file(collection);
    if (!file.dir().exists()) {
        qWarning().noquote() << "Help is not available: the help folder" << file.absolutePath()
                             << "is missing";
        return nullptr;
    }
    if (!file.isFile()) {
        qWarning().noquote() << "Help is not available: the help set" << file.absoluteFilePath()
                             << "is missing";
        return nullptr;
    }
    auto engine = std::make_unique<QHelpEngine>(file.absoluteFilePath());
    if (!engine->setupData()) {
        qWarning().noquote() << "Help is not available: the help set" << file.absoluteFilePath()
                             << "cannot be read:" << engine->error();
        return nullptr;
    }
    if (engine->registeredDocumentations().isEmpty()) {
        qWarning().noquote() << "Help is not available: the help set" << file.absoluteFilePath()
                             << "holds no pages";
        return nullptr;
    }
    return std::unique_ptr<FairvaleHelp>(new FairvaleHelp(std::move(engine), owner));
}

void FairvaleHelp::showTopic(const QString &helpID)
{
    if (!window)
        window = new HelpWindow(*engine, owner);
    window->showTopic(helpID);
}

} // namespace golf
