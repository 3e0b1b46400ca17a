// Watches the page's script and style sheet from the start, before either
// runs, and says that the page's files did not all arrive where one failed
// (an error, a digest the browser refused, a 404) or where one is still on
// its way after a long time. While they come it says nothing: the browser
// shows that the page loads. The site's build puts it in the page itself,
// so that it cannot fail to arrive.
{
  // The browser shows no page how far the files it loads for it have come,
  // so the limit is on the time since the page began.
  const patience = 30_000;
  const arrived = new WeakSet();
  const watched = () => [...document.querySelectorAll("link[rel=stylesheet], script[src]")];

  const notArrived = () => {
    const say = () => document.getElementById("not-arrived")?.removeAttribute("hidden");
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", say);
    else say();
  };

  // Neither event bubbles: both are seen on their way down, from the
  // document (a load never reaches the window).
  document.addEventListener("load", ({ target }) => {
    if (target instanceof Element) arrived.add(target);
  }, true);
  document.addEventListener("error", ({ target }) => {
    if (target instanceof Element && watched().includes(target)) notArrived();
  }, true);
  setTimeout(() => {
    const waiting = watched().filter((file) => !arrived.has(file));
    if (waiting.length === 0) return;
    // A style sheet still on its way keeps the browser from showing anything.
    for (const file of waiting) if (file instanceof HTMLLinkElement) file.remove();
    notArrived();
  }, patience);
}
