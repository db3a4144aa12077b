/*
 * Builds the second string table, which GetExtraByIndex searches directly and GetLineByIndex falls
 * back on when the first table has no row for an id. OnCreate runs it right after the first table
 * is generated. Ids 1 to 25 are labels and short hints, and 1 to 23 also number unrelated rows of
 * the first table; ids 315 to 326 are radio lines whose numbers are free there. Callers therefore
 * have to know which table an id belongs to: GetExtraString(5) gives "MUSIC" in English, while
 * GetString(5) gives "SETTINGS".
 */
#include "localization/GlobalStringDatabase.h"

namespace rv {

namespace {

// All five texts have the same type, so two swapped columns still compile and show up only as the
// wrong language on screen. None of them may be null, because each one becomes a std::string and
// that needs a real C string to copy from; a column without text has to be passed as "".
StringEntry Row(int index, const char* en, const char* es, const char* fr, const char* pt, const char* ru) {
    // Fills the row by position, where MakeNewString assigns each field by name. The order here
    // must therefore match the order in which StringEntry takes its values: reordering its text
    // fields would still compile, but would move these texts into other languages while the first
    // table stayed right.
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
        Row(25, "It only moves while nobody is looking.", "Solo se mueve cuando nadie lo mira.",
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
        // The accomplice's radio lines written after the first table was closed; ids go on from
        // its radio rows (301..314) so a conversation can mix the two.
        Row(315, "Radio check... I'm parked up the lane with the lights off.",
            "Prueba de radio... Estoy aparcado en el camino con las luces apagadas.",
            "Essai radio... Je suis garé au bout du chemin, phares éteints.",
            "Teste de rádio... Estou estacionado na estrada, de faróis apagados.",
            "Проверка связи... Я стою у дороги, фары выключены."),
        Row(316, "The front door is bolted from inside. Try the cellar, right of the porch.",
            "La puerta principal tiene el cerrojo echado por dentro. Prueba el sótano, a la derecha del porche.",
            "La porte d'entrée est verrouillée de l'intérieur. Essaie la cave, à droite du porche.",
            "A porta da frente está trancada por dentro. Tenta o porão, à direita da varanda.",
            "Парадная дверь заперта изнутри. Попробуй подвал, справа от крыльца."),
        Row(317, "And stay quiet. They say something still walks in that house.",
            "Y no hagas ruido. Dicen que algo todavía camina por esa casa.",
            "Et reste discret. On dit que quelque chose rôde encore dans cette maison.",
            "E fica quieto. Dizem que alguma coisa ainda anda naquela casa.",
            "И тише. Говорят, в этом доме до сих пор что-то ходит."),
        Row(318, "That's one key in. Three to go.", "Una llave puesta. Quedan tres.",
            "Une clé en place. Plus que trois.", "Uma chave no lugar. Faltam três.",
            "Один ключ на месте. Осталось три."),
        Row(319, "Two down. Keep going, you're doing fine.", "Van dos. Sigue así, lo estás haciendo bien.",
            "Et de deux. Continue, tu t'en sors bien.", "Já são duas. Continua, você está indo bem.",
            "Уже два. Продолжай, у тебя хорошо получается."),
        Row(320, "Three. One more and that vault is ours.", "Tres. Una más y la cámara es nuestra.",
            "Trois. Encore une et le coffre est à nous.", "Três. Mais uma e o cofre é nosso.",
            "Три. Ещё один, и хранилище наше."),
        Row(321, "The vault needs four keys. The old man hid them all over the house.",
            "La cámara necesita cuatro llaves. El viejo las escondió por toda la casa.",
            "Le coffre a besoin de quatre clés. Le vieux les a cachées dans toute la maison.",
            "O cofre precisa de quatro chaves. O velho as escondeu pela casa toda.",
            "Хранилищу нужны четыре ключа. Старик спрятал их по всему дому."),
        Row(322, "That's it, it's open! Take everything that shines, and watch the clock.",
            "¡Ya está, se abre! Llévate todo lo que brille, y vigila el reloj.",
            "Ça y est, c'est ouvert ! Prends tout ce qui brille, et surveille le temps.",
            "Pronto, abriu! Pega tudo que brilha, e fica de olho no tempo.",
            "Всё, открыто! Бери всё, что блестит, и следи за временем."),
        Row(323, "Thirty seconds! Get out of there, now!", "¡Treinta segundos! ¡Sal de ahí, ya!",
            "Trente secondes ! Sors de là, tout de suite !", "Trinta segundos! Sai daí, agora!",
            "Тридцать секунд! Уходи оттуда, живо!"),
        Row(324, "Hello? Where are you?", "¿Hola? ¿Dónde estás?", "Allô ? Où es-tu ?", "Alô? Onde você está?",
            "Алло? Где ты?"),
        Row(325, "Don't look away from it. Don't ever look away.", "No dejes de mirarlo. Nunca dejes de mirarlo.",
            "Ne le quitte pas des yeux. Jamais.", "Não tire os olhos dele. Nunca tire os olhos dele.",
            "Не отводи от него глаз. Никогда не отводи."),
        Row(326, "Wake up... Wake up!", "Despierta... ¡Despierta!", "Réveille-toi... Réveille-toi !",
            "Acorda... Acorda!", "Проснись... Проснись!"),
    };
}

}  // namespace rv
