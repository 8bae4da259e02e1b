#!/usr/bin/env bash
# Lighthouse's mobile audit of the page (its default: a mid-range phone,
# slow 4G and a 4x slower CPU, simulated), run on build-web/ served from
# 127.0.0.1 with Debian's chromium: the scores of its four categories, and
# the layout shift and total blocking time behind the performance score.
# Prints every run and the median of each figure.
# Usage: scripts/lighthouse.sh [RUNS]   (3 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
laps=${1:-3}
[[ $laps =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/lighthouse.sh [RUNS]" >&2; exit 2; }

scripts/web.sh --build-only >/dev/null
port=$((20000 + RANDOM % 20000))
mappa=$(mktemp -d)
scripts/web.sh --port "$port" >"$mappa/szerver.log" 2>&1 &
szerver=$!
trap 'kill "$szerver" 2>/dev/null; rm -rf "$mappa"' EXIT
until grep -q '^Vinkor: ' "$mappa/szerver.log"; do
  kill -0 "$szerver" 2>/dev/null || { cat "$mappa/szerver.log" >&2; exit 1; }
  sleep 0.2
done

bongeszo="--headless=new --disable-gpu"
(($(id -u) == 0)) && bongeszo+=" --no-sandbox"
for ((i = 1; i <= laps; ++i)); do
  CHROME_PATH=/usr/bin/chromium npx --yes lighthouse@13.8.0 "http://127.0.0.1:$port/" --quiet \
    --chrome-flags="$bongeszo" --output=json --output-path="$mappa/$i.json"
done

node - "$mappa" "$laps" <<'JS'
const [mappa, laps] = process.argv.slice(2);
const sorok = [];
for (let i = 1; i <= Number(laps); ++i) {
  const r = JSON.parse(require('fs').readFileSync(`${mappa}/${i}.json`, 'utf8'));
  const pont = (k) => Math.round(r.categories[k].score * 100);
  sorok.push({ performance: pont('performance'), accessibility: pont('accessibility'),
    'best-practices': pont('best-practices'), seo: pont('seo'),
    cls: r.audits['cumulative-layout-shift'].numericValue, tbt: r.audits['total-blocking-time'].numericValue });
}
const median = (k) => sorok.map((s) => s[k]).sort((a, b) => a - b)[(sorok.length - 1) >> 1];
const ir = (cim, s) => console.log(`${cim}: performance ${s.performance}, accessibility ${s.accessibility}, `
  + `best practices ${s['best-practices']}, SEO ${s.seo}; CLS ${s.cls.toFixed(3)}, total blocking time ${Math.round(s.tbt)} ms`);
sorok.forEach((s, i) => ir(`run ${i + 1}`, s));
ir('median', Object.fromEntries(Object.keys(sorok[0]).map((k) => [k, median(k)])));
JS
