// One worker of an experiment, with a game module of its own: it takes the
// plan once, then plays the runs of games the page hands it and answers each
// run with its CSV rows and figures (kiserlet.mjs reads them).

import createVinkorKiserlet from './vinkor-kiserlet.js';

const modul = createVinkorKiserlet();
let terv = null;

onmessage = async ({ data }) => {
  const M = await modul;
  if (data.terv) {
    terv?.delete();
    terv = new M.KiserletTerv(data.terv);
    return;
  }
  const { tol, db } = data;
  const { sorok, adat } = terv.jatszik(tol, db);
  postMessage({ tol, sorok, adat }, [adat.buffer]);
};
