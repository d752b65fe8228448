// A simulated unit to try the program against by hand.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <iostream>

#include "support/unit/UnitLine.h"

using namespace sonavel::test;

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Simulates a loudspeaker processor on a loopback address or a pseudo-terminal.");
    options.addHelpOption();
    options.addOptions({{"model", "4080, 3060 or 2040.", "model", "4080"},
                        {"id", "The device ID, 1 to 250.", "id", "1"},
                        {"serial", "Use a pseudo-terminal instead of TCP."}});
    options.process(application);

    // An unknown model gives an index of -1 and so 0, which is refused below; "3060" gives 2. An
    // id that is not a number also turns into 0 and is refused.
    const int model = 1 + QStringList{"4080", "3060", "2040"}.indexOf(options.value("model"));
    const int id = options.value("id").toInt();
    if (model == 0 || id < 1 || id > 250) options.showHelp(2);

    SimulatedUnit unit(model, id);
    unit.LoadExamplePrograms();
    // The unit records each request it gets, so without this the list would grow for as long as
    // the program runs.
    QTimer forget;
    QObject::connect(&forget, &QTimer::timeout, [&unit] { unit.received.clear(); });
    forget.start(std::chrono::minutes(1));

    if (options.isSet("serial")) {
        // The line lives in this block, so the event loop has to run here too, before it is
        // destroyed.
        const PtyLine line({&unit});
        std::cout << "The simulated unit is on /dev/" << line.GetPortName() << std::endl;
        return QCoreApplication::exec();
    }
    // Starting from host 1 gives a short address that stays the same from run to run, unless it is
    // taken.
    const TcpLine line(unit, 1);
    std::cout << "The simulated unit is listening. Press NetWork and type " << line.GetAddress().toStdString()
              << std::endl;
    return QCoreApplication::exec();
}
