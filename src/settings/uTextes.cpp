#include "settings/uTextes.h"

#include "platform/Text.h"
#include "settings/uMessages.h"
#include "settings/uRoutines.h"

#include <QFile>

namespace {

constexpr qsizetype MaxValeur = 499;

QString LireMessage(const cSection& section, const TMessage& message)
{
    QString texte = section[message.Position];
    for (int param = 1; param <= message.NbParams; ++param)
        texte = RemplacerTexte(texte, "%s", "#" + QString::number(param));
    return texte;
}

QString TexteIntegre()
{
    QFile fichier(":/English.fwl.in");
    fichier.open(QIODevice::ReadOnly);
    return QString::fromUtf8(fichier.readAll());
}

} // namespace

cPatch::cPatch(const QString& contenu) : lignes(QString(contenu).replace("\r\n", "\n").replace('\r', '\n').split('\n'))
{
    // From the end, so that the first of two equal section lines is the one kept.
    for (qsizetype ligne = lignes.size() - 1; ligne >= 0; --ligne)
        if (!lignes[ligne].contains('"'))
            sections.insert(lignes[ligne].toUpper(), ligne);
}

const cPatch& cPatch::Integre()
{
    static const cPatch anglais(TexteIntegre());
    return anglais;
}

qsizetype cPatch::Chercher(std::string_view section) const
{
    return sections.value(platform::fromWindows1252(section).toUpper(), -1);
}

QString cPatch::Valeur(qsizetype ligne) const
{
    const QString texte = lignes.value(ligne);
    const qsizetype debut = texte.indexOf('"') + 1;
    const qsizetype longueur = texte.indexOf('"', debut) - debut;
    return longueur < 0 || longueur > MaxValeur ? QString() : texte.mid(debut, longueur);
}

cTextes::cTextes() : patch(cPatch::Integre())
{
    LireMessages();
}

void cTextes::ChargerTraductions(std::string_view octets)
{
    patch = cPatch(platform::fromWindows1252(octets));
    LireMessages();
}

void cTextes::LireMessages()
{
    const qsizetype entete = patch.Chercher("### PATCH CONFIGURATION ###");
    if (entete < 0)
        return;
    auteur = patch.Valeur(entete + 1);
    raccourcisAutomatiques = patch.Chercher("AUTOMATIC SHORTCUTS") >= 0;

    traductionsCles.clear();
    cLectureTextes lecture(*this);
    for (const TMessage& message : Messages) {
        const cSection section = lecture.Section(message.Section);
        if (!lecture.Complete())
            break;
        traductionsCles.insert(QString(message.Cle).toUpper(), LireMessage(section, message));
    }

    // Patches written for earlier versions lack these, or the newest of them.
    const cSection traduits = cLectureTextes(*this).Section(SectionRecente);
    const cSection anglais(cPatch::Integre(), cPatch::Integre().Chercher(SectionRecente));
    for (const TMessage& message : MessagesRecents) {
        const QString texte = LireMessage(traduits, message);
        traductionsCles.insert(QString(message.Cle).toUpper(), texte.isEmpty() ? LireMessage(anglais, message) : texte);
    }
}

QString cTextes::Traduire(const QString& cle) const
{
    return traductionsCles.value(cle.toUpper(), "[Internal error : Translation not found]");
}

QString cTextes::AjouterRaccourci(const QString& libelle, QString& lettresUtilisees) const
{
    if (!raccourcisAutomatiques)
        return libelle;
    // The keyboard knows no case: Alt+I reaches "Info" and "info" alike, and "Í" as well as "í". A letter is tested
    // for exclusion as it is written, then kept and compared in capitals.
    constexpr QStringView Exclus = u" 0123456789.,éèëêàäâüûùöôÿñõ()[]'\"&";
    // A "&" of the patch is part of the text: it shows as itself and leads nowhere.
    QString resultat = QString(libelle).replace('&', "&&");
    for (qsizetype position = 0, dans = 0; position < libelle.size(); ++position, ++dans) {
        const QChar lettre = libelle[position];
        if (lettre == '&')
            ++dans;
        else if (!Exclus.contains(lettre) && !lettresUtilisees.contains(lettre.toUpper())) {
            lettresUtilisees += lettre.toUpper();
            return resultat.insert(dans, '&');
        }
    }
    return resultat;
}

cSection cLectureTextes::Section(std::string_view nom)
{
    complete = complete && textes.LignesPatch().Chercher(nom) >= 0;
    const cPatch& patch = complete ? textes.LignesPatch() : cPatch::Integre();
    return {patch, patch.Chercher(nom)};
}
