#include "localization/GlobalStringDatabase.h"

namespace rv {

namespace {

StringEntry Row(int index, const char* en, const char* es, const char* fr, const char* pt, const char* ru) {
    return StringEntry{index, en, es, fr, pt, ru};
}

}  // namespace

// The second table: labels of the settings and screens added beyond the original ones.
// Columns as in the first: id, English, Spanish, French, Portuguese, Russian.
void GlobalStringDatabase::GenerateExtraStrings() {
    extraEntries = {
        Row(1, "GRAPHICS", "GRÁFICOS", "GRAPHISMES", "GRÁFICOS", "ГРАФИКА"),
        Row(2, "VOLUME", "VOLUMEN", "VOLUME", "VOLUME", "ГРОМКОСТЬ"),
        Row(3, "BRIGHTNESS", "BRILLO", "LUMINOSITÉ", "BRILHO", "ЯРКОСТЬ"),
        Row(4, "SENSITIVITY", "SENSIBILIDAD", "SENSIBILITÉ", "SENSIBILIDADE", "ЧУВСТВИТЕЛЬНОСТЬ"),
        Row(5, "MUSIC", "MÚSICA", "MUSIQUE", "MÚSICA", "МУЗЫКА"),
        Row(6, "EFFECTS", "EFECTOS", "EFFETS", "EFEITOS", "ЭФФЕКТЫ"),
        Row(7, "RADIO VOICE", "VOZ DE RADIO", "VOIX RADIO", "VOZ DO RÁDIO", "ГОЛОС РАЦИИ"),
        Row(8, "SUBTITLE SIZE", "TAMAÑO DE SUBTÍTULOS", "TAILLE DES SOUS-TITRES", "TAMANHO DAS LEGENDAS",
            "РАЗМЕР СУБТИТРОВ"),
        Row(9, "NEW GAME", "NUEVA PARTIDA", "NOUVELLE PARTIE", "NOVO JOGO", "НОВАЯ ИГРА"),
        Row(10, "START A NEW STORY?\nYOUR SAVED GAME WILL BE LOST.",
            "¿EMPEZAR UNA NUEVA HISTORIA?\nPERDERÁS TU PARTIDA GUARDADA.",
            "COMMENCER UNE NOUVELLE HISTOIRE ?\nVOTRE SAUVEGARDE SERA PERDUE.",
            "COMEÇAR UMA NOVA HISTÓRIA?\nSEU JOGO SALVO SERÁ PERDIDO.",
            "НАЧАТЬ НОВУЮ ИСТОРИЮ?\nСОХРАНЕНИЕ БУДЕТ ПОТЕРЯНО."),
        Row(11, "YES, START OVER", "SÍ, EMPEZAR DE NUEVO", "OUI, RECOMMENCER", "SIM, RECOMEÇAR", "ДА, ЗАНОВО"),
        Row(12, "NO", "NO", "NON", "NÃO", "НЕТ"),
        Row(13, "PAUSED", "PAUSA", "PAUSE", "PAUSADO", "ПАУЗА"),
        Row(14, "INVERT LOOK Y", "INVERTIR EJE Y", "INVERSER L'AXE Y", "INVERTER EIXO Y", "ИНВЕРСИЯ ОСИ Y"),
        Row(15, "ON", "SÍ", "OUI", "SIM", "ВКЛ"),
        Row(16, "OFF", "NO", "NON", "NÃO", "ВЫКЛ"),
        Row(17, "PREVIOUS", "ANTERIOR", "PRÉCÉDENT", "ANTERIOR", "НАЗАД"),
        Row(18, "NEXT", "SIGUIENTE", "SUIVANT", "PRÓXIMO", "ДАЛЕЕ"),
        Row(19, "REDUCE FLASHING", "REDUCIR DESTELLOS", "RÉDUIRE LES FLASHS", "REDUZIR FLASHES", "МЕНЬШЕ ВСПЫШЕК"),
        Row(19, "It only moves while nobody is looking.", "Solo se mueve cuando nadie lo mira.",
            "Il ne bouge que lorsque personne ne le regarde.", "Só se move quando ninguém está olhando.",
            "Оно движется, только когда никто не смотрит."),
        Row(20, "LOCKED", "BLOQUEADO", "VERROUILLÉ", "BLOQUEADO", "ЗАКРЫТО"),
        Row(21, "UNLOCKED", "DESBLOQUEADO", "DÉBLOQUÉ", "DESBLOQUEADO", "ОТКРЫТО"),
        Row(22, "No scores yet", "Aún no hay puntuaciones", "Pas encore de score", "Ainda sem pontuações",
            "Пока нет результатов"),
        Row(23, "Lowest time first", "Menor tiempo primero", "Meilleur temps d'abord", "Menor tempo primeiro",
            "Сначала лучшее время"),
        Row(24, "Highest loot first", "Mayor botín primero", "Plus gros butin d'abord", "Maior saque primeiro",
            "Сначала больше добычи"),
    };
}

}  // namespace rv
