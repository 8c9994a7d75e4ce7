#!/usr/bin/env bash
# Runs quorvane-cli under valgrind's memcheck: fails on any memory error and
# on any leak (definite, indirect or possible); memory still reachable at
# exit belongs to libraries and is not counted, nor is the one-time state
# that the text libraries of PDFs keep (valgrind.supp, by library only).
#   valgrind_cli.sh single|batch|pdf|sheet CLI
set -euo pipefail
what=$1
cli=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

memcheck=(valgrind --tool=memcheck --error-exitcode=99 --leak-check=full
          --suppressions="$(dirname "$0")/valgrind.supp"
          --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible
          --track-origins=yes --quiet --trace-children=yes)  # a batch runs in quorvane-cli-batch

case $what in
  single)
    # A window-less code: the search address as a PNG, with its record line.
    status=0
    "${memcheck[@]}" "$cli" --keyword '雨靴 rain boots' --gid 12345 --level Q --size 300x300 \
      -o "$dir/code.png" --info >"$dir/out" || status=$?
    [ "$status" -eq 0 ] || { echo "exit status $status (99: memcheck found errors)"; exit 1; }
    [ -s "$dir/code.png" ] || { echo "no image written"; exit 1; }
    grep -q '^version=' "$dir/out" || { echo "no --info line"; exit 1; }
    ;;
  batch)
    # Good rows, a ragged row and a row too long for version 40: the bad
    # ones go through the throwing sink and the loop goes on.
    long=$(printf 'x%.0s' $(seq 1 3000))
    printf 'keyword,gid,level\r\n"boots, rain",1001,H\r\n雨靴,1002\r\nonly-one-field\r\n%s,1003,L\r\nlast,1004,m\r\n' \
      "$long" >"$dir/items.csv"
    status=0
    "${memcheck[@]}" "$cli" --batch "$dir/items.csv" --out-dir "$dir/codes" --format png 2>"$dir/err" || status=$?
    [ "$status" -eq 1 ] || { cat "$dir/err"; echo "exit status $status, expected 1 (99: memcheck found errors)"; exit 1; }
    made=$(ls -A "$dir/codes" | wc -l)  # a temporary or lock file left behind counts too
    [ "$made" -eq 4 ] || { ls -a "$dir/codes"; echo "expected 3 files and index.csv"; exit 1; }
    ;;
  pdf)
    # One code as a vector PDF with its caption: the print module, Pango,
    # cairo and fontconfig.
    status=0
    "${memcheck[@]}" "$cli" --keyword '雨靴 rain boots' --gid 12345 --size 30x40mm --caption both \
      -o "$dir/code.pdf" || status=$?
    [ "$status" -eq 0 ] || { echo "exit status $status (99: memcheck found errors)"; exit 1; }
    head -c 5 "$dir/code.pdf" | grep -q '%PDF-' || { echo "no PDF written"; exit 1; }
    ;;
  sheet)
    # A batch onto a label sheet, two pages, captions and cut marks.
    { echo 'keyword,gid'; for i in $(seq 1 30); do echo "雨靴 $i,$((1000 + i))"; done; } >"$dir/items.csv"
    status=0
    "${memcheck[@]}" "$cli" --batch "$dir/items.csv" --sheet a4-3x8 --cut-marks -o "$dir/labels.pdf" \
      2>"$dir/err" || status=$?
    [ "$status" -eq 0 ] || { cat "$dir/err"; echo "exit status $status (99: memcheck found errors)"; exit 1; }
    head -c 5 "$dir/labels.pdf" | grep -q '%PDF-' || { echo "no PDF written"; exit 1; }
    ;;
  *)
    echo "usage: $0 single|batch|pdf|sheet CLI" >&2
    exit 2
    ;;
esac
