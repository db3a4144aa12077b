/*
 * Fills the first string table by one MakeNewString call per row, each call appending to entries.
 * OnCreate runs it before the second table is built, though the two fill separate vectors and do
 * not depend on each other. Rows are later found by comparing ids from the front, so an id is a
 * key and not a position, and the first of two equal ids wins. GetLineByIndex also asks this table
 * before the second, which means an id added here can hide a spoken line there. Running it twice
 * on one object would store each row twice.
 */
#include "localization/GlobalStringDatabase.h"

namespace rv {

// The game's string table. Columns: string id, English, Spanish, French, Portuguese, Russian.
// Ids by use: 0..23 menus, report and sign-in; 31..33 cutscene lines; 51..66 HUD labels and
// prompts; 201..219 world prompts (214..219 are kept free); 301..314 radio and dialogue lines;
// 501..518 item names, each followed by its description at the name's id + 50; 801..808
// settings and pause screen. Labels that code extends with a number keep their trailing
// space or "$" in every language.
void GlobalStringDatabase::GenerateStrings() {
    // Menus, report screen and sign-in status.
    MakeNewString(0, "[CONNECTING...]", "[CONECTANDO ...]", "[DE LIAISON]", "CONECTANDO", "СОЕДИНЕНИЕ");
    // The five texts are told apart by position alone. They all have the same type, so swapping
    // two of them compiles and puts one language's text in another's column.
    MakeNewString(1, "[FAILED TO CONNECT]", "[NO SE PUEDE CONECTAR]", "[ÉCHOUÉ]", "FALHOU", "НЕ УДАЛОСЬ");
    MakeNewString(2, "[CONNECTED!]", "[EN GOOGLE PLAY]", "[En ligne]", "CONECTADOS", "ОНЛАЙН");
    MakeNewString(3, "STORY MODE", "MODO HISTORIA", "MODE HISTOIRE", "MODO HISTÓRIA", "СКАЗКА");
    MakeNewString(4, "PAGES MODE", "MODO DE PÁGINAS", "MODE PAGES", "MODO DE PÁGINAS", "РЕЖИМ СТРАНИЦ");
    // The same five texts stand again under 801. The rows are independent, so a new wording given
    // to one has to be given to the other if the two are to keep matching.
    MakeNewString(5, "SETTINGS", "AJUSTES", "PARAMÈTRES", "CONFIGURAÇÕES", "НАСТРОЙКИ");
    // The same word fills all five columns, so this label reads "LANGUAGE" whichever language is
    // current and can be found by a player who cannot read the rest of the menu.
    MakeNewString(6, "LANGUAGE", "LANGUAGE", "LANGUAGE", "LANGUAGE", "LANGUAGE");
    MakeNewString(7, "LEADERBOARDS", "MARCADOR", "Tableau de bord", "PLACAR", "ТАБЛО");
    MakeNewString(8, "ACHIEVEMENTS", "MEDALLAS", "MÉDAILLES", "MEDALHAS", "МЕДАЛИ");
    MakeNewString(9, "MAIN HALL", "SALA PRINCIPAL", "HALL PRINCIPAL", "SALÃO PRINCIPAL", "ОСНОВНОЙ ЗАЛ");
    MakeNewString(10, "GARDENS", "JARDINES", "JARDINS", "JARDINS", "САДЫ");
    MakeNewString(11, "LIVING AREA", "SALA DE ESTAR", "SALON", "SALA-DE-ESTAR", "ЖИЛАЯ ПЛОЩАДЬ");
    MakeNewString(12, "ATTIC", "ÁTICO", "GRENIER", "SÓTÃO", "ЧЕРДАК");
    MakeNewString(13, "BACK", "VOLVER", "RETOUR", "VOLTAR", "НАЗАД");
    MakeNewString(14, "MAP SELECTION", "SELECCIÓN DE MAPA", "CHOIX DE LA CARTE", "SELEÇÃO DE MAPA", "ВЫБОР КАРТЫ");
    MakeNewString(15, "LOGIN", "INICIAR SESIÓN", "CONNEXION", "ENTRAR", "ВХОД");
    MakeNewString(16, "MAIN MENU", "MENÚ PRINCIPAL", "MENU PRINCIPAL", "MENU PRINCIPAL", "ГЛАВНОЕ МЕНЮ");
    MakeNewString(17, "PLAY", "JUGAR", "JOUER", "JOGAR", "ИГРАТЬ");
    MakeNewString(18, "BEST TIME", "MEJOR TIEMPO", "MEILLEUR TEMPS", "MELHOR TEMPO", "ЛУЧШЕЕ ВРЕМЯ");
    MakeNewString(19, "RESULTS", "RESULTADOS", "RÉSULTATS", "RESULTADOS", "РЕЗУЛЬТАТЫ");
    MakeNewString(20, "TOTAL LOOT", "BOTÍN TOTAL", "BUTIN TOTAL", "SAQUE TOTAL", "ОБЩАЯ ДОБЫЧА");
    MakeNewString(21, "YOUR TOP SCORE", "TU MEJOR PUNTUACIÓN", "VOTRE MEILLEUR SCORE", "SUA MELHOR PONTUAÇÃO",
                  "ВАШ РЕКОРД");
    MakeNewString(22, "EXIT", "SALIR", "QUITTER", "SAIR", "ВЫХОД");
    // Last id of this block. Ids 24 and 25 are absent from this table but present in the second
    // one, so GetLineByIndex(24) currently falls through to "Highest loot first"; a row 24 added
    // here would be returned in its place.
    MakeNewString(23, "STORAGE BOX", "BAÚL", "COFFRE", "BAÚ", "СУНДУК");

    // Cutscene lines.
    MakeNewString(31, "There it is...", "Ahí está...", "Nous y voilà...", "Lá está...", "Вот оно...");
    // Ids jump from 23 to 31 at this block, which lookup by comparison does not mind. Indexing the
    // vector by id would fail here: row 31 is stored at position 24 and this one, row 32, at
    // position 25.
    MakeNewString(32, "Hold on to something!", "¡Agárrate a algo!", "Accroche-toi à quelque chose!",
                  "Segure-se em alguma coisa!", "Держись за что-нибудь!");
    MakeNewString(33, "Break in, steal the loot... good luck!", "Entra, roba el botín... ¡buena suerte!",
                  "Entre par effraction, vole le butin... bonne chance!", "Invada, roube o saque... boa sorte!",
                  "Проникни в дом, укради добычу... удачи!");

    // HUD labels and prompts.
    MakeNewString(51, "SANITY: ", "CORDURA: ", "SANTÉ: ", "SANIDADE: ", "ЗДОРОВЬЕ: ");
    // The value goes directly after the "$", since nothing is inserted between the parts:
    // SetTextOnUiAdv with an empty prefix, postfix "120" and index 52 shows "FORTUNE: $120" in
    // English and "ЗОЛОТО: $120" in Russian. Dropping the sign or a space in one column changes
    // the label in that language alone.
    MakeNewString(52, "FORTUNE: $", "FORTUNA: $", "OR: $", "OURO: $", "ЗОЛОТО: $");
    MakeNewString(53, "Needs key...", "Necesita una llave...", "Il faut une clé...", "Precisa de uma chave...",
                  "Нужен ключ...");
    MakeNewString(54, "Your sanity is running low!", "Estás perdiendo la cabeza", "La santé est faible",
                  "Sanidade baixa", "");
    MakeNewString(55, "YOU ARE ALMOST INSANE!", "¡ESTÁS AL BORDE DE LA LOCURA!", "VOUS ÊTES AU BORD DE LA FOLIE!",
                  "VOCÊ ESTÁ À BEIRA DA LOUCURA!", "ВЫ НА ГРАНИ БЕЗУМИЯ!");
    MakeNewString(56, "YOU SURVIVED!", "¡HAS SOBREVIVIDO!", "VOUS AVEZ SURVÉCU!", "VOCÊ SOBREVIVEU!", "ВЫ ВЫЖИЛИ!");
    MakeNewString(57, "INVENTORY", "INVENTARIO", "INVENTAIRE", "INVENTÁRIO", "ИНВЕНТАРЬ");
    MakeNewString(58, "SCRAPBOOK", "ÁLBUM DE RECORTES", "ALBUM", "ÁLBUM DE RECORTES", "АЛЬБОМ");
    // Holds the same five texts as 57 under an id of its own. Removing either row would make
    // GetString log an error and return "" for that id, even though the wording still exists in
    // the other.
    MakeNewString(59, "INVENTORY", "INVENTARIO", "INVENTAIRE", "INVENTÁRIO", "ИНВЕНТАРЬ");
    MakeNewString(60, "LOADING", "CARGANDO", "CHARGEMENT", "CARREGANDO", "ЗАГРУЗКА");
    MakeNewString(61, "USE", "USAR", "UTILISER", "USAR", "ПРИМЕНИТЬ");
    MakeNewString(62, "DROP", "TIRAR", "JETER", "LARGAR", "ВЫБРОСИТЬ");
    // Uses the same noun as row 23 in each column, for example "BAÚL" in Spanish and "СУНДУК" in
    // Russian. Renaming the box in one row calls for the same change in the other, or the message
    // will name something the player has not seen.
    MakeNewString(63, "STORAGE BOX IS FULL", "EL BAÚL ESTÁ LLENO", "LE COFFRE EST PLEIN", "O BAÚ ESTÁ CHEIO",
                  "СУНДУК ПОЛОН");
    // Differs from row 210 only in the English column, where that one writes "Full" with a
    // capital. The four translations are identical, so a corrected translation belongs in both
    // rows.
    MakeNewString(64, "Inventory full!", "¡Inventario lleno!", "Inventaire plein!", "Inventário cheio!",
                  "Инвентарь полон!");
    MakeNewString(65, "Cannot use this item...", "No se puede usar este objeto...",
                  "Impossible d'utiliser cet objet...",
                  "Não é possível usar este item...", "Этот предмет нельзя использовать...");
    MakeNewString(66, "Item used...", "Objeto usado...", "Objet utilisé...", "Item usado...", "Предмет использован...");

    // World prompts.
    MakeNewString(201, "I'm not ready to leave yet...", "Todavía no puedo irme...", "Je ne peux pas encore partir...",
                  "Ainda não posso ir embora...", "Мне ещё рано уходить...");
    MakeNewString(202, "Page found...", "Página encontrada...", "Page trouvée...", "Página encontrada...",
                  "Страница найдена...");
    MakeNewString(203, "Shovel Repaired", "Pala reparada", "Pelle réparée", "Pá consertada", "Лопата починена");
    MakeNewString(204, "I have nothing to repair...", "No tengo nada que reparar...", "Je n'ai rien à réparer...",
                  "Não tenho nada para consertar...", "Мне нечего чинить...");
    MakeNewString(205, "Cannot save at this time...", "No se puede guardar ahora...",
                  "Impossible de sauvegarder pour le moment...", "Não é possível salvar agora...",
                  "Сейчас нельзя сохраниться...");
    MakeNewString(206, "Game Saved...", "Partida guardada...", "Partie sauvegardée...", "Jogo salvo...",
                  "Игра сохранена...");
    MakeNewString(207, "I need something to break this...", "Necesito algo para romper esto...",
                  "Il me faut quelque chose pour casser ça...", "Preciso de algo para quebrar isto...",
                  "Нужно чем-то это разбить...");
    MakeNewString(208, "I need a lighter...", "Necesito un encendedor...", "Il me faut un briquet...",
                  "Preciso de um isqueiro...", "Мне нужна зажигалка...");
    MakeNewString(209, "Dynamite planted!", "¡Dinamita colocada!", "Dynamite posée!", "Dinamite plantada!",
                  "Динамит заложен!");
    MakeNewString(210, "Inventory Full!", "¡Inventario lleno!", "Inventaire plein!", "Inventário cheio!",
                  "Инвентарь полон!");
    MakeNewString(211, "Digging hole...", "Cavando un hoyo...", "Je creuse un trou...", "Cavando um buraco...",
                  "Копаю яму...");
    MakeNewString(212, "I need something to dig with...", "Necesito algo con qué cavar...",
                  "Il me faut quelque chose pour creuser...", "Preciso de algo para cavar...",
                  "Мне нужно чем-то копать...");
    MakeNewString(213, "Use Tape Recorders to save your game...", "Usa las grabadoras para guardar la partida...",
                  "Utilisez les magnétophones pour sauvegarder votre partie...",
                  "Use os gravadores para salvar o jogo...", "Используйте магнитофоны, чтобы сохранить игру...");
    // These empty rows still count as found: GetString(214) returns "" without a log entry, while
    // 220, which has no row, returns "" and logs an error. To use one of the ids, put the texts
    // into its existing call. A second call with the same id further down would be stored but
    // never found, because the search stops at the empty row. An empty row also keeps
    // GetLineByIndex from trying the second table.
    MakeNewString(214, "", "", "", "", "");
    MakeNewString(215, "", "", "", "", "");
    MakeNewString(216, "", "", "", "", "");
    MakeNewString(217, "", "", "", "", "");
    MakeNewString(218, "", "", "", "", "");
    MakeNewString(219, "", "", "", "", "");

    // Radio and dialogue lines.
    MakeNewString(301, "Great, the house security feed is loading up on my system.",
                  "Genial, la señal de las cámaras de la casa se está cargando en mi sistema.",
                  "Parfait, le flux des caméras de la maison se charge sur mon système.",
                  "Ótimo, as imagens das câmeras da casa estão carregando no meu sistema.",
                  "Отлично, изображение с камер дома уже загружается в мою систему.");
    MakeNewString(302, "Now find a way into the house...", "Ahora busca una forma de entrar en la casa...",
                  "Maintenant, trouve un moyen d'entrer dans la maison...",
                  "Agora encontre um jeito de entrar na casa...", "Теперь найди способ попасть в дом...");
    MakeNewString(303, "There is a large door at the end of this chamber.",
                  "Hay una puerta enorme al fondo de esta sala.", "Il y a une grande porte au fond de cette salle.",
                  "Há uma porta grande no fim desta sala.", "В конце этого зала есть большая дверь.");
    // The 90 seconds are written out in each of the five columns, and nothing here ties them to a
    // timer. A different time limit means editing all five texts by hand.
    MakeNewString(304, "Once you open it, you will have 90 seconds to grab as much loot as you can.",
                  "Cuando la abras, tendrás 90 segundos para llevarte todo el botín que puedas.",
                  "Une fois ouverte, tu auras 90 secondes pour rafler le plus de butin possible.",
                  "Assim que você abrir, terá 90 segundos para pegar o máximo de saque que puder.",
                  "Как только откроешь её, у тебя будет 90 секунд, чтобы унести как можно больше добычи.");
    MakeNewString(305, "You don't want to be in there once time has run out.",
                  "No querrás estar ahí dentro cuando se acabe el tiempo.",
                  "Tu n'as pas intérêt à être encore là-dedans quand le temps sera écoulé.",
                  "Você não vai querer estar lá dentro quando o tempo acabar.",
                  "Тебе лучше не оказаться там, когда время выйдет.");
    MakeNewString(306, "Use the security feed to scout out where you want to go.",
                  "Usa las cámaras de seguridad para reconocer el terreno.",
                  "Sers-toi des caméras de sécurité pour repérer les lieux.",
                  "Use as câmeras de segurança para reconhecer o terreno.",
                  "Используй камеры наблюдения, чтобы разведать, куда идти.");
    MakeNewString(307, "We only have one shot at this... good luck.", "Solo tenemos una oportunidad... buena suerte.",
                  "On n'aura pas de deuxième essai... bonne chance.", "Só temos uma chance... boa sorte.",
                  "У нас только одна попытка... удачи.");
    MakeNewString(308, "Good, you got the loot, now get the hell out of there!",
                  "Bien, tienes el botín, ¡ahora sal de ahí como alma que lleva el diablo!",
                  "Bien, tu as le butin, maintenant tire-toi de là, bon sang!",
                  "Boa, você pegou o saque, agora dá o fora daí!",
                  "Отлично, добыча у тебя, теперь сваливай оттуда к чёрту!");
    MakeNewString(309, "Get to the front door, hurry!", "¡Ve a la puerta principal, rápido!",
                  "Va à la porte d'entrée, vite!", "Vá até a porta da frente, rápido!",
                  "Беги к парадной двери, скорее!");
    MakeNewString(310, "I'm waiting out front for you.", "Te espero en la entrada.", "Je t'attends devant la maison.",
                  "Estou te esperando lá na frente.", "Жду тебя у входа.");
    MakeNewString(311, "We need to get the power on, there should be a fuse switch somewhere nearby.",
                  "Hay que devolver la corriente, debería haber un interruptor de fusibles por aquí cerca.",
                  "Il faut rétablir le courant, il doit y avoir un disjoncteur quelque part près d'ici.",
                  "Precisamos religar a energia, deve haver uma caixa de fusíveis por aqui.",
                  "Нужно включить электричество, где-то рядом должен быть щиток с предохранителями.");
    MakeNewString(312, "Hold up...", "Espera...", "Attends...", "Espere aí...", "Постой...");
    MakeNewString(313, "Hand it over...", "Dámelo...", "Donne-moi ça...", "Passa pra cá...", "Давай сюда...");
    // Last radio line of this table; the numbering goes on at 315 in the second one. GetLineString
    // covers both ranges, whereas GetString finds nothing from 315 to 326 and logs an error. A row
    // 315 added here would take the place of "Radio check..." in every lookup through
    // GetLineByIndex.
    MakeNewString(314, "I'm sorry.", "Lo siento.", "Pardonne-moi.", "Sinto muito.", "Прости.");

    // Item names, each followed by its description.
    MakeNewString(501, "Adrenaline", "Adrenalina", "Adrénaline", "Adrenalina", "Адреналин");
    // Description of item 501, since 501 + 50 = 551. The offset leaves room for names from 501 to
    // 550 and descriptions from 551 to 600; a fifty-first name would get id 551 and collide with
    // this row.
    MakeNewString(551, "Lets you run for 15 seconds", "Te permite correr durante 15 segundos",
                  "Permet de courir pendant 15 secondes", "Permite correr por 15 segundos",
                  "Позволяет бегать 15 секунд");
    // Name and description are stored side by side, so the ids run 501, 551, 502, 552 and do not
    // rise steadily. The linear search copes with that, but a binary search over entries would
    // need the rows sorted by id first.
    MakeNewString(502, "Dynamite", "Dinamita", "Dynamite", "Dinamite", "Динамит");
    MakeNewString(552, "Explosive device", "Artefacto explosivo", "Engin explosif", "Artefato explosivo",
                  "Взрывное устройство");
    MakeNewString(503, "Effigy", "Efigie", "Effigie", "Efígie", "Идол");
    // The Russian column declines the name: "Рувеву" here, "Рувевы" in 562 and 565. Whole
    // sentences are stored for this reason as well as for word order; joining a fixed name to a
    // sentence fragment would give wrong forms.
    MakeNewString(553, "Snap to freeze the Ruveva for 20 seconds",
                  "Rómpela para paralizar a la Ruveva durante 20 segundos",
                  "Briser pour figer la Ruveva pendant 20 secondes", "Quebre-a para paralisar a Ruveva por 20 segundos",
                  "Сломайте, чтобы обездвижить Рувеву на 20 секунд");
    MakeNewString(504, "Key", "Llave", "Clé", "Chave", "Ключ");
    MakeNewString(554, "Unlocks a nearby hallway door", "Abre una puerta de un pasillo cercano",
                  "Ouvre une porte d'un couloir voisin", "Destranca uma porta de um corredor próximo",
                  "Открывает дверь в ближайшем коридоре");
    // First of the four keys whose description says they open the vault: 505, 506, 509 and 510.
    // Their descriptions 555, 556, 559 and 560 repeat the same five texts, because each name needs
    // its own row at + 50. A change to that sentence has to be made four times.
    MakeNewString(505, "Key of Knowledge", "Llave del Conocimiento", "Clé du Savoir", "Chave do Conhecimento",
                  "Ключ Знания");
    MakeNewString(555, "I need this to unlock the vault!", "¡Necesito esto para abrir la cámara acorazada!",
                  "Il me faut ça pour ouvrir la chambre forte!", "Preciso disto para abrir o cofre!",
                  "Без этого хранилище не открыть!");
    MakeNewString(506, "Key of Time", "Llave del Tiempo", "Clé du Temps", "Chave do Tempo", "Ключ Времени");
    MakeNewString(556, "I need this to unlock the vault!", "¡Necesito esto para abrir la cámara acorazada!",
                  "Il me faut ça pour ouvrir la chambre forte!", "Preciso disto para abrir o cofre!",
                  "Без этого хранилище не открыть!");
    // This key and 508 lie between the vault keys, so ids 505 to 510 are not one group. A range
    // test over them would also take in "Lobby Key" and "Rooms Key", whose descriptions speak of
    // the basement and a nearby room.
    MakeNewString(507, "Lobby Key", "Llave del vestíbulo", "Clé du hall", "Chave do saguão", "Ключ от вестибюля");
    MakeNewString(557, "Key to leave the basement", "Llave para salir del sótano", "Clé pour sortir du sous-sol",
                  "Chave para sair do porão", "Ключ, чтобы выбраться из подвала");
    MakeNewString(508, "Rooms Key", "Llave de las habitaciones", "Clé des chambres", "Chave dos quartos",
                  "Ключ от комнат");
    MakeNewString(558, "Unlocks a nearby room", "Desbloquea una habitación cercana", " -- ", " -- ", " -- ");
    MakeNewString(509, "Key of Life", "Llave de la Vida", "Clé de la Vie", "Chave da Vida", "Ключ Жизни");
    MakeNewString(559, "I need this to unlock the vault!", "¡Necesito esto para abrir la cámara acorazada!",
                  "Il me faut ça pour ouvrir la chambre forte!", "Preciso disto para abrir o cofre!",
                  "Без этого хранилище не открыть!");
    MakeNewString(510, "Key of Light", "Llave de la Luz", "Clé de la Lumière", "Chave da Luz", "Ключ Света");
    MakeNewString(560, "I need this to unlock the vault!", "¡Necesito esto para abrir la cámara acorazada!",
                  "Il me faut ça pour ouvrir la chambre forte!", "Preciso disto para abrir o cofre!",
                  "Без этого хранилище не открыть!");
    MakeNewString(511, "Lighter", "Encendedor", "Plus léger", "Isqueiro", "");
    MakeNewString(561, "Used to light fires", "Sirve para encender fuego", "Sert à allumer des feux",
                  "Serve para acender fogo", "Для разжигания огня");
    MakeNewString(512, "Motion Tracker", "Detector de movimiento", "Détecteur de mouvement", "Rastreador de movimento",
                  "Датчик движения");
    MakeNewString(562, "Tracks the Ruveva's position", "Rastrea la posición de la Ruveva",
                  "Suit la position de la Ruveva",
                  "Rastreia a posição da Ruveva", "Отслеживает положение Рувевы");
    // "Sany-T" keeps its Latin letters in the Russian column. The font that ApplyFontRule sets
    // outside English therefore has to draw Latin and Cyrillic in the same text, along with the
    // accented letters of the other columns.
    MakeNewString(513, "Bottle of Sany-T", "Botella de Sany-T", "Flacon de Sany-T", "Frasco de Sany-T",
                  "Флакон Sany-T");
    // The percent sign is ordinary text here, because GetString returns the row as stored and
    // SetTextOnUi passes it on without formatting. Handing this string to a printf-style function
    // as its format would make "%" start a conversion.
    MakeNewString(563, "Increases sanity by 50%", "Aumenta la cordura un 50%", "Augmente la santé mentale de 50%",
                  "Aumenta a sanidade em 50%", "Повышает рассудок на 50%");
    MakeNewString(514, "Sanity Protect", "Protector de cordura", "Protection mentale", "Proteção de sanidade",
                  "Защита рассудка");
    MakeNewString(564, "Protects against sanity drain for 50 seconds",
                  "Protege de la pérdida de cordura durante 50 segundos",
                  "Protège de la perte de santé mentale pendant 50 secondes",
                  "Protege contra a perda de sanidade por 50 segundos", "Защищает от потери рассудка на 50 секунд");
    MakeNewString(515, "Security Scanner", "Escáner de seguridad", "Scanner de sécurité", "Scanner de segurança",
                  "Сканер безопасности");
    MakeNewString(565, "Reveals the position of the Ruveva for 30 seconds",
                  "Revela la posición de la Ruveva durante 30 segundos",
                  "Révèle la position de la Ruveva pendant 30 secondes", "Revela a posição da Ruveva por 30 segundos",
                  "Показывает положение Рувевы в течение 30 секунд");
    // The whole and the broken shovel are separate items with a full pair of rows each: 516 with
    // 566, and 517 with 567. Nothing in the table links them, so a changed word for the tool has
    // to be carried through both pairs and the message in row 203.
    MakeNewString(516, "Shovel", "Pala", "Pelle", "Pá", "Лопата");
    MakeNewString(566, "I can dig holes with this...", "Con esto puedo cavar hoyos...",
                  "Je peux creuser des trous avec ça...", "Posso cavar buracos com isto...",
                  "Этим можно копать ямы...");
    MakeNewString(517, "Broken Shovel", "Pala rota", "Pelle cassée", "Pá quebrada", "Сломанная лопата");
    // Neighbouring literals with no comma between them are joined by the compiler, so the Spanish
    // and French texts are still one argument each. The space before the closing quote keeps the
    // joined words apart: without it the Spanish would read "uncobertizo". A comma at such a break
    // would split the text into two arguments, and the call would no longer compile because
    // MakeNewString takes exactly six.
    MakeNewString(567, "This shovel is broken, I need to fix it before I can use it. Might be a shed nearby...",
                  "Esta pala está rota, tengo que arreglarla antes de poder usarla. Puede que haya un "
                  "cobertizo cerca...",
                  "Cette pelle est cassée, je dois la réparer avant de pouvoir m'en servir. Il y a peut-être une "
                  "cabane pas loin...",
                  "Esta pá está quebrada, preciso consertá-la antes de usar. Deve haver um galpão por perto...",
                  "Лопата сломана, её нужно починить, прежде чем пользоваться. Может, поблизости есть сарай...");
    // Last item of the block, with its description at 518 + 50 = 568. The next item would take 519
    // for its name and 569 for its description; neither id is used in this table or in the second
    // one.
    MakeNewString(518, "Valve", "Válvula", "Vanne", "Válvula", "Вентиль");
    MakeNewString(568, "Used for a nearby pipe", "Sirve para una tubería cercana", "S'adapte à un tuyau tout proche",
                  "Serve para um cano próximo", "Подходит к трубе неподалёку");

    // Settings and pause screen.
    MakeNewString(801, "SETTINGS", "AJUSTES", "PARAMÈTRES", "CONFIGURAÇÕES", "НАСТРОЙКИ");
    // Repeats the five texts of row 16 under a separate id, as 801 does with row 5. Editing this
    // row leaves the menu text under 16 as it was.
    MakeNewString(802, "MAIN MENU", "MENÚ PRINCIPAL", "MENU PRINCIPAL", "MENU PRINCIPAL", "ГЛАВНОЕ МЕНЮ");
    MakeNewString(803, "RESUME", "CONTINUAR", "REPRENDRE", "CONTINUAR", "ПРОДОЛЖИТЬ");
    MakeNewString(804, "CLOSE", "CERRAR", "FERMER", "FECHAR", "ЗАКРЫТЬ");
    MakeNewString(805, "CLEAR SAVE DATA", "BORRAR PARTIDA GUARDADA", "EFFACER LA SAUVEGARDE", "APAGAR DADOS SALVOS",
                  "УДАЛИТЬ СОХРАНЕНИЕ");
    // Question to which the next two rows are the answers. In English the answers say what happens
    // to the save file, but the other columns answer with a bare yes or no, so there the meaning
    // rests on this question and on row 805. Rewording it so that "yes" no longer means deleting
    // would reverse the choice in four languages.
    MakeNewString(806, "ARE YOU SURE?", "¿ESTÁS SEGURO?", "ÊTES-VOUS SÛR?", "TEM CERTEZA?", "ВЫ УВЕРЕНЫ?");
    // The line break is part of the stored English text, and the other columns have none. An
    // element showing this row needs room for two lines in English but only one in the other
    // languages.
    MakeNewString(807, "NO, DON'T DELETE\nMY SAVE FILE", "NO", "NON", "NÃO", "НЕТ");
    MakeNewString(808, "YES, DELETE IT", "SI", "OUI", "SIM", "ДА");
}

}  // namespace rv
