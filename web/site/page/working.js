// Work that a button starts, one at a time. While it runs the button says it
// is busy but stays enabled: a disabled button would drop the keyboard's
// focus to the page's body.

/**
 * @param {HTMLButtonElement} button
 * @param {() => Promise<void>} work ends in a message of its own, whatever happens
 */
export function whileWorking(button, work) {
  let busy = false;
  button.addEventListener("click", (event) => {
    event.preventDefault();
    if (busy || button.disabled) return;
    busy = true;
    button.setAttribute("aria-disabled", "true");
    void work().finally(() => {
      busy = false;
      button.removeAttribute("aria-disabled");
    });
  });
}
