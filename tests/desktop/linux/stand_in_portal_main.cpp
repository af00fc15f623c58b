// The stand-in portal as a program of its own, for end-to-end runs on a session bus: it prints
// "ready" once it owns the portal's name and "bound <id> ..." for every bind, presses the
// shortcut named by each "press <id>" line it reads, and gives a shortcut the keys of each
// "keys <id> <keys>" line.
#include "stand_in_portal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return 1;
    gw::test::StandInPortal portal(bus);
    std::size_t told = 0;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        if (line.rfind("press ", 0) == 0) {
            portal.press(QString::fromStdString(line.substr(6)));
        } else if (line.rfind("keys ", 0) == 0) {
            const std::string rest = line.substr(5);
            const auto space = rest.find(' ');
            if (space != std::string::npos)
                portal.giveKeys(QString::fromStdString(rest.substr(0, space)),
                                QString::fromStdString(rest.substr(space + 1)));
        }
    });
    // Binds are told as they come, between other work.
    QTimer tell;
    QObject::connect(&tell, &QTimer::timeout, [&] {
        for (; told < portal.bindings.size(); ++told) {
            std::string ids;
            for (const auto& entry : portal.bindings[told].shortcuts)
                ids += " " + entry.id.toStdString();
            std::printf("bound%s\n", ids.c_str());
            std::fflush(stdout);
        }
    });
    tell.start(50);
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
