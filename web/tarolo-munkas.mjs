// The store's work off the page's thread: each write a transaction, and the
// stored game read back and checked, so that neither a long log's pieces nor
// its reading cost the page anything. Answers {sorszam, eredmeny} when done,
// {sorszam, hiba}, the error's name, when not. Where the browser has no
// locks, it answers the tabs that ask who keeps the store ({orzo}).

import { adatbazis, feldolgoz, atadando, orzo } from './tarolo.mjs';

const db = adatbazis();

onmessage = async ({ data: { sorszam, ...uzenet } }) => {
  try {
    if (uzenet.orzo) orzo();
    const eredmeny = uzenet.orzo ? undefined : await feldolgoz(await db, uzenet);
    postMessage({ sorszam, eredmeny }, atadando(eredmeny));
  } catch (hiba) {
    postMessage({ sorszam, hiba: hiba?.name ?? 'Error' });
  }
};
