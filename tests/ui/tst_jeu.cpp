// Whole games through the real windows: from the start window to the end-of-game
// question, answered Yes, then No.

#include "boiteaoutils.h"
#include "fixtures.h"
#include "frmpresentation.h"
#include "modal.h"
#include "partie.h"
#include "programme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace BoiteAOutils;

class TestJeu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Installer();
        DefinirActionDeFin([](int) {});
    }
    void deuxParties();
    void baseAbsente();
};

namespace {

// Gives up on each of the twenty characters and goes on, through the buttons.
void jouerEnAbandonnant(MOKATI1 *fenetre)
{
    for (int i = 0; i < 20 && !TermineDemande(); ++i) {
        QTest::mouseClick(fenetre->findChild<QPushButton *>("solution"), Qt::LeftButton);
        QTest::mouseClick(fenetre->findChild<QPushButton *>("Bienvue"), Qt::LeftButton);
    }
}

} // namespace

void TestJeu::deuxParties()
{
    ReinitialiserFin();
    QTemporaryDir dossier;
    ecrireBase(dossier.filePath("mokati.dat"), personnagesNumerotes(30));
    {
        FichierSequentiel f(dossier.filePath("mktsco.dat"), FichierSequentiel::Mode::Ecriture);
        for (int i = 0; i < 10; ++i) { // lines out of order: the end of a game sorts them
            const QString n = Brouilleur::Coder("x"), s = Brouilleur::Coder(Partie::FormeSignee(10 * i));
            f.EcrireLigne({n, s, n, s, n, s});
        }
        f.Fermer();
    }
    const QByteArray avant = lireOctets(dossier.filePath("mktsco.dat"));

    Programme programme({dossier.filePath("mokati.dat"), dossier.filePath("mktsco.dat"), dossier.filePath("mktinf.dat")});
    programme.Demarrer();
    QPointer<frmPresentation> depart = programme.presentation();
    QVERIFY(QTest::qWaitForWindowExposed(depart));
    auto *nom = depart->findChild<QLineEdit *>("nomjoueur");
    QTest::keyClicks(nom, "Jean-Édouard Dupont");
    QTest::keyClick(nom, Qt::Key_Return);
    MOKATI1 *fenetre = programme.principale();
    QVERIFY(fenetre && fenetre->isVisible());
    QVERIFY(depart->isHidden());
    QCOMPARE(fenetre->findChild<QLabel *>("Etiquette14")->text(), QStringLiteral("jean-édouard"));

    QStringList questions;
    QString fichierPendantQuestion;
    auto repondre = [&](bool oui) {
        quandBoite([&, oui](QMessageBox *b) {
            questions << b->windowTitle() + u'|' + b->text();
            QCOMPARE(b->icon(), QMessageBox::NoIcon);
            QCOMPARE(b->defaultButton(), b->button(QMessageBox::Yes));
            fichierPendantQuestion = QString::fromLatin1(lireOctets(dossier.filePath("mktsco.dat")).toHex());
            b->button(oui ? QMessageBox::Yes : QMessageBox::No)->click();
        });
    };
    repondre(true);
    jouerEnAbandonnant(fenetre);
    QCOMPARE(questions, QStringList{"FIN DE PARTIE|SCORE: 0\n\n Voulez-vous rejouer?"});
    QVERIFY(fichierPendantQuestion != QString::fromLatin1(avant.toHex()));
    QVERIFY(!TermineDemande());
    QCOMPARE(fenetre->findChild<QLabel *>("numero")->text(), QStringLiteral(" 1"));
    QCOMPARE(fenetre->findChild<QLabel *>("score")->text(), QStringLiteral(" 2000"));

    repondre(false);
    jouerEnAbandonnant(fenetre);
    QCOMPARE(questions.size(), 2);
    QVERIFY(TermineDemande());
    QCOMPARE(CodeDeFin(), 0);
    QVERIFY(fenetre->isHidden());
}

void TestJeu::baseAbsente()
{
    ReinitialiserFin();
    QTemporaryDir dossier;
    Programme programme({dossier.filePath("mokati.dat"), dossier.filePath("mktsco.dat"), dossier.filePath("mktinf.dat")});
    programme.Demarrer();
    QString texte;
    QMessageBox::Icon icone{};
    quandBoite([&](QMessageBox *b) {
        texte = b->text();
        icone = b->icon();
        b->accept();
    });
    QTest::keyClick(programme.presentation()->findChild<QLineEdit *>("nomjoueur"), Qt::Key_Return);
    QCOMPARE(texte, QStringLiteral("Fichier introuvable : ") + dossier.filePath("mokati.dat"));
    QCOMPARE(icone, QMessageBox::Critical);
    QVERIFY(TermineDemande());
    QCOMPARE(CodeDeFin(), 1);
    QVERIFY(!programme.principale()->isVisible());
    QVERIFY(QDir(dossier.path()).isEmpty());
}

QTEST_MAIN(TestJeu)
#include "tst_jeu.moc"
