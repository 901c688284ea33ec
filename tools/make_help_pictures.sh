#!/usr/bin/env bash
# Draws the two pictures of the «Помощь» page from the real window:
#   resources/help/main_window.png    the main window, numbered callouts and
#                                     their legend ("Основное окно калькулятора");
#   resources/help/settings_menu.png  the open settings menu, numbered callouts
#                                     and their legend ("Меню настроек").
# The program runs under a virtual X server with first-start settings and is
# worked with xdotool like an operator; ImageMagick cuts the screenshots,
# draws the numbered callouts and sets the legends under the pictures.
# To change a picture, edit the callout tables below and run the script again.
# Usage: tools/make_help_pictures.sh   (the program is taken from $ORVANTA_BIN,
#        else the first build that has it; needs Xvfb, xdotool, ImageMagick
#        and the DejaVu fonts). The screenshots are not byte-for-byte
#        repeatable, so the committed pictures are checked by eye.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${ORVANTA_BIN:-}
if [ -z "$program" ]; then
    for candidate in build/release/orvanta/app/orvanta build/*/orvanta/app/orvanta; do
        if [ -x "$candidate" ]; then program=$candidate; break; fi
    done
fi
if [ -z "$program" ] || [ ! -x "$program" ]; then
    echo "make_help_pictures: build the program first" >&2
    exit 1
fi

font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
boldFont=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
# Width of both pictures, pixels: the help page shows them whole at the
# window's designed size, without a horizontal scroll bar.
pictureWidth=440
# The main window is shown at this share of its size to fit that width.
windowScale=0.6
badgeColour='#d0461a'
legendTextSize=13

out=resources/help
work=$(mktemp -d)
mkdir -p "$out"

. scripts/virtual-display.sh
start_virtual_display
config=$(mktemp -d)
XDG_CONFIG_HOME=$config "$program" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; kill "$xvfbPid" 2>/dev/null || true; rm -rf "$config" "$work"' EXIT
window=$(xdotool search --sync --onlyvisible --name 'Орванта' | head -1)
sleep 1

# --- working the window ------------------------------------------------
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
coordinate() { click "$1" "$2"; xdotool key Home; xdotool type --delay 20 "$3"; }
plain() { click "$1" "$2"; xdotool key ctrl+a; xdotool type --delay 20 "$3"; }
choose() {
    click "$1" "$2"
    for ((i = 0; i < $3; i++)); do xdotool key Down; done
    xdotool key Return; sleep 0.2
}
task() {
    click 120 50
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return; sleep 0.5
}
# The window (at 0,0 of the screen, which has no window manager) with the
# pointer moved out of the way, so no hint and no hover shows.
shoot() {
    xdotool mousemove 1000 760; sleep 0.6
    import -window root -crop 730x567+0+0 +repage "$work/$1.png"
}

# Task 3: point 1, azimuth with «маг/ист», distance with units.
task 3
coordinate 118 94 553000
coordinate 118 123 0373000
choose 212 123 1
plain 113 157 45
choose 207 157 1
plain 112 187 100
choose 207 187 1
click 156 545
shoot task3

# Task 4: both points with the copy buttons between them, and a result.
task 4
coordinate 118 156 595600
coordinate 118 185 0301900
choose 212 185 1
plain 112 220 150
click 156 545
shoot task4

# The settings menu with "Формат ШД" open, the pointer resting on it; the
# menu's last item, «Магнитная модель», stands below the separator.
click 44 545
xdotool mousemove 120 575; sleep 1
import -window root "$work/screen_menu.png"
# The rectangles of the open menus: the program's shown windows but the main one.
menuRects=""
for popup in $(xdotool search --onlyvisible --pid "$pid"); do
    [ "$popup" = "$window" ] && continue
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    menuRects+="rectangle $X,$Y $((X + WIDTH - 1)),$((Y + HEIGHT - 1)) "
done
xdotool key Escape Escape; sleep 0.3

# --- drawing -------------------------------------------------------------

# A numbered badge: a filled circle with a white rim and the number.
badge_draw() {  # x y number -> ImageMagick drawing arguments
    local x=$1 y=$2 n=$3
    printf -- '-fill "%s" -stroke white -strokewidth 1.5 -draw "circle %s,%s %s,%s" ' \
        "$badgeColour" "$x" "$y" "$((x + 9))" "$y"
    printf -- '-stroke none -fill white -font %s -pointsize 11 -gravity NorthWest ' "$boldFont"
    local shift=3
    [ "$n" -ge 10 ] && shift=7
    printf -- '-annotate +%s+%s "%s" ' "$((x - shift))" "$((y - 7))" "$n"
}

# A leader line from a badge to the control it names, ending in a dot.
leader_draw() {  # badgeX badgeY targetX targetY
    printf -- '-stroke "%s" -strokewidth 2 -draw "line %s,%s %s,%s" ' "$badgeColour" "$1" "$2" "$3" "$4"
    printf -- '-fill "%s" -stroke white -strokewidth 1 -draw "circle %s,%s %s,%s" ' \
        "$badgeColour" "$3" "$4" "$(($3 + 3))" "$4"
}

# Annotates a picture from a callout table: lines "n badgeX badgeY targetX
# targetY" (a target of "- -" draws no leader line).
annotate() {  # picture table
    local picture=$1 table=$2 args=""
    while read -r n bx by tx ty; do
        [ -z "$n" ] && continue
        if [ "$tx" != "-" ]; then args+=$(leader_draw "$bx" "$by" "$tx" "$ty"); fi
    done <<<"$table"
    while read -r n bx by tx ty; do
        [ -z "$n" ] && continue
        args+=$(badge_draw "$bx" "$by" "$n")
    done <<<"$table"
    eval convert "$picture" "$args" "$picture"
}

# The legend: one row per entry "n|text", a badge and the wrapped text.
legend() {  # entries output
    local entries=$1 output=$2 rows=()
    local i=0
    while IFS='|' read -r n text; do
        [ -z "$n" ] && continue
        i=$((i + 1))
        eval convert -size 26x22 xc:white "$(badge_draw 11 11 "$n")" "$work/badge.png"
        convert -background white -fill black -font "$font" -pointsize "$legendTextSize" \
            -size "$((pictureWidth - 34))x" caption:"$text" "$work/text.png"
        convert -background white "$work/badge.png" "$work/text.png" -gravity North +append \
            -bordercolor white -border 0x3 "$work/row$i.png"
        rows+=("$work/row$i.png")
    done <<<"$entries"
    convert -background white "${rows[@]}" -gravity West -append \
        -gravity NorthWest -extent "${pictureWidth}x" "$output"
}

# Main window: task 4 shrunk to fit, with a margin above it for the badges
# of the tool strip, and the angle rows of task 3 at full size below it,
# since no task shows points 2, angles and distances together. Callouts
# are given in window pixels (a negative y lies in the margin) and drawn
# after shrinking, so that they keep their size.
topMargin=24
mainTable="
1  175 11  - -
2  175 98  150 103
3  236 108 212 108
4  24 127  11 128
5  175 165 150 170
6  130 235 112 219
7  170 300 - -
8  44 513  44 545
9  212 545 - -
10 291 -30 291 20
11 372 -30 372 20
12 450 -30 450 52
13 560 -30 560 52
14 707 -30 707 20
15 480 470 - -
"
windowWidth=$(awk -v s="$windowScale" 'BEGIN { printf "%d", 730 * s + 0.5 }')
convert "$work/task4.png" -resize "${windowWidth}x" -bordercolor "#a0a0a0" -border 1 \
    -background white -gravity North \
    -splice "0x$topMargin" "$work/window.png"
scaledTable=$(awk -v s="$windowScale" -v m="$topMargin" 'NF == 5 {
    tx = ($4 == "-") ? "-" : int($4 * s + 0.5); ty = ($5 == "-") ? "-" : int($5 * s + m + 0.5)
    printf "%s %d %d %s %s\n", $1, $2 * s + 0.5, $3 * s + m + 0.5, tx, ty }' <<<"$mainTable")
annotate "$work/window.png" "$scaledTable"

# The angle and distance rows of task 3 (column rows at y 140..200).
convert "$work/task3.png" -crop 240x62+0+140 +repage -background white -gravity West \
    -extent 290x62 "$work/rows.png"
annotate "$work/rows.png" "16 165 17 - -
17 270 17 222 17
6  165 46 - -"
convert -background white -fill '#404040' -font "$font" -pointsize 12 \
    label:"Поля азимута и дальности (задача 3):" "$work/rows_title.png"
convert -background white "$work/rows_title.png" "$work/rows.png" -gravity West -append \
    -bordercolor '#c0c0c0' -border 1 "$work/rows_box.png"

mainLegend="
1|«Задача»: выбранная задача; щелчок открывает список задач
2|Точка 1: широта (ш) и долгота (д)
3|Полушарие точки: С/Ю и З/В
4|Стрелки копирования: ↓ точку 1 в точку 2, ↑ точку 2 в точку 1
5|Точка 2: широта (ш) и долгота (д)
6|Дальность L (в других задачах высоты H, H' или полуоси X, Y) и единицы: м, км, фт, нм
7|Рисунок задачи: что дано и что ищется
8|Настройки: эллипсоид, форматы, буквы полушарий, окно ввода, магнитная модель и её дата
9|«Вычислить»: доступна, когда все показанные поля заполнены верно
10|Сохранить в файл, скопировать в буфер, скопировать в блокнот
11|Скопировать вычисленную точку (ШД) в точку 1 или в точку 2
12|Страница «Блокнот»: свободные записи
13|Страница «Помощь»: эта страница
14|Сведения о фирме и о программе
15|Страница «Результаты»: журнал, исходные данные и результаты каждого вычисления
16|Азимут A (в задачах глиссады и угол a)
17|«маг/ист»: азимут магнитный или истинный
"
legend "$mainLegend" "$work/main_legend.png"
convert -background white \
    "$work/window.png" -gravity West -bordercolor white -border 0x6 \
    "$work/rows_box.png" "$work/main_legend.png" -append \
    -gravity NorthWest -extent "${pictureWidth}x" -strip "$out/main_window.png"

# Settings menu: the open menus cut from the screen, white around them,
# with a margin on the left for the badges.
convert -size 1024x768 xc:black -fill white -draw "$menuRects" "$work/menu_mask.png"
box=$(convert "$work/menu_mask.png" -format '%@' info:)
convert "$work/screen_menu.png" "$work/menu_mask.png" -alpha off -compose CopyOpacity -composite \
    -background white -compose Over -flatten -crop "$box" +repage \
    -gravity West -splice 34x0 -gravity North -splice 0x6 -gravity South -splice 0x6 \
    "$work/menu.png"
menuTable="
1 16 20  40 20
2 16 50  40 50
3 16 80  40 80
4 16 110 40 110
5 16 140 40 140
6 16 172 40 172
7 16 202 40 202
8 16 235 40 235
9 372 80 - -
"
annotate "$work/menu.png" "$menuTable"
menuLegend="
1|«Эллипсоид»: Красовский или WGS 84, на котором ведутся расчёты
2|«Формат ШД»: запись широты и долготы: ГГГММ.мм, ГГГ ММ.мм, ГГГ ММ СС.сс или ГГГММССсс
3|«Формат азимутов и углов»: ГГГ.гг, ГГГ°ММ.мм', ГГГ°ММ'СС.сс\" или проценты; поля углов переписываются в нём
4|«Буква»: русские (С, Ю, З, В) или латинские (N, S, W, E) буквы полушарий, перед числом или после него
5|«Знаков после запятой»: нет, один или два в последнем поле координат
6|«Окно ввода»: поля ввода слева или справа
7|«Поверх всех окон»: пока стоит галочка, окно калькулятора остаётся над другими окнами
8|«Магнитная модель»: по какой модели считается склонение (встроенная 2005 года, IGRF-14, WMM2025 или из файла) и на какую дату; подробно — ниже
9|Открытое подменю («Формат ШД»): действующий выбор выделен синим
"
legend "$menuLegend" "$work/menu_legend.png"
convert -background white "$work/menu.png" "$work/menu_legend.png" -gravity West -append \
    -gravity NorthWest -extent "${pictureWidth}x" -strip "$out/settings_menu.png"

echo "$out/main_window.png"
echo "$out/settings_menu.png"
