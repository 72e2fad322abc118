#include "boiteaoutils.h"
#include "programme.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    BoiteAOutils::Installer();

    Programme programme;
    programme.Demarrer();
    const int code = QApplication::exec();
    return BoiteAOutils::TermineDemande() ? BoiteAOutils::CodeDeFin() : code;
}
